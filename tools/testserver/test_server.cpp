/*
 * Answers login, profile and file requests on a loopback port, keeping users, tokens and profiles
 * in memory. The constructor registers the routes and runs httplib's loop on a thread of its own.
 * Account, data and update requests pass through Serve, which counts them, plays a queued answer
 * or failure, and otherwise calls the handler, which returns a reply or throws Refused. The /test
 * routes work on the same state but bypass Serve, so they are neither counted nor failed. Requests
 * and test code run on different threads, so the maps are used only under mutex_.
 */
#include "test_server.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>

using platform::Json;
using platform::JsonError;

namespace {

// Upload also compares the request's Content-Type with this exactly, so a charset added after it
// is refused.
const char* kJson = "application/json";

/// Sets `value` at the dotted path of `root`, making objects on the way.
void SetAtPath(Json& root, const std::string& path, const Json& value) {
  const size_t dot = path.find('.');
  root.EditObject();
  if (dot == std::string::npos) {
    root.Set(path, value);
    return;
  }
  const std::string first = path.substr(0, dot);
  // Changes a copy of the member and puts it back: "shop.coins" set to 5 turns {"shop": {"gems":
  // 1}} into {"shop": {"gems": 1, "coins": 5}}. A member that is missing or no object starts as an
  // empty one, so an old plain value is lost.
  Json member = root[first].IsObject() ? root[first] : Json(Json::Object());
  SetAtPath(member, path.substr(dot + 1), value);
  root.Set(first, std::move(member));
}

// Fills the body only. The HTTP status is up to the caller: Refused brings its own, and the Code0
// fault leaves the default.
Json Refusal(const std::string& message) {
  Json reply = Json::Object();
  reply.Set("code", 0);
  reply.Set("msg", message);
  return reply;
}

Json Accepted(Json data) {
  Json reply = Json::Object();
  reply.Set("code", 1);
  reply.Set("msg", "ok");
  reply.Set("data", std::move(data));
  return reply;
}

/// Promises a body and closes the connection before any of it.
void Drop(httplib::Response& response) {
  // The 64 bytes are only announced; the provider returns false at its first call, so none is
  // written.
  response.set_content_provider(64, kJson,
                                [](size_t, size_t, httplib::DataSink&) { return false; });
}

/// Takes one use of the front entry of `queue`; its copy, or none for an empty queue.
template <class Entry>
std::optional<Entry> TakeFront(std::deque<Entry>& queue) {
  // The queues are shared, so the caller holds mutex_ during this call.
  if (queue.empty()) return std::nullopt;
  // Copied first, because pop_front destroys the entry.
  const Entry front = queue.front();
  // A count of 2 drops to 1 and the entry stays, the next use drops it to 0 and removes it. A
  // count of -1 is not lowered, so that entry stays in front.
  if (queue.front().count > 0 && --queue.front().count == 0) queue.pop_front();
  return front;
}

/// Thrown by a handler to answer with a status and a refusal.
struct Refused {
  int status;
  std::string message;
};

}  // namespace

// Handlers are registered before the port is bound and the thread starts, so no request can come
// in ahead of them. On return the server is running or its loop has already ended.
TestServer::TestServer(Options options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
  httplib::Server& server = *server_;
  // A connection serves one request and closes: stopping would otherwise wait for an idle one
  // to time out.
  server.set_keep_alive_max_count(1);
  server.Post("/connect/token", [this](const auto& request, auto& response) {
    Serve(Route::Account, request, response, [&] { return Login(request); });
  });
  server.Get("/data", [this](const auto& request, auto& response) {
    // The token is looked up inside the lambda, so a queued answer or failure comes before the
    // check for a known user.
    Serve(Route::Data, request, response, [&] { return Load(UserOf(request)); });
  });
  server.Post("/data", [this](const auto& request, auto& response) {
    Serve(Route::Data, request, response, [&] { return Upload(UserOf(request), request); });
  });
  // The group spans the path without its leading slash, so "/config/7/a.json" is looked up as
  // "config/7/a.json" below the files folder.
  server.Get(R"(/(config/[^/]+/.+|advertvideo/.+))", [this](const auto& request, auto& response) {
    Serve(Route::Update, request, response, [&]() -> Json {
      std::ifstream file(options_.files + "/" + std::string(request.matches[1]), std::ios::binary);
      if (request.path.find("..") != std::string::npos || !file) throw Refused{404, "no file"};
      std::ostringstream text;
      text << file.rdbuf();
      return Json(text.str());
    });
  });
  server.Get("/test/(fail|heal|profile|user|token|requests)",
             [this](const auto& request, auto& response) { Control(request, response); });
  server.Post("/test/profile", [this](const auto& request, auto& response) {
    SetProfile(request.get_param_value("user"), Json::Parse(request.body));
    response.set_content("ok\n", "text/plain");
  });
  server.Post("/test/answer", [this](const auto& request, auto& response) {
    // Only a parameter that is absent gets the default; one that is present but empty stays empty.
    const auto param = [&](const char* name, const char* otherwise) {
      return request.has_param(name) ? request.get_param_value(name) : std::string(otherwise);
    };
    AnswerNext(param("method", "GET"), param("path", ""), std::stoi(param("status", "200")),
               request.body, std::stoi(param("count", "1")));
    response.set_content("ok\n", "text/plain");
  });
  // Port 0 lets the system choose, and the number chosen comes back. Either way port_ is settled
  // before the thread starts, so Url is usable as soon as the constructor returns.
  port_ = options_.port ? (server.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                        : server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the test server cannot listen");
  // The captured reference stays valid because the destructor joins this thread before server_ is
  // released.
  thread_ = std::thread([this, &server] {
    server.listen_after_bind();
    // Lets the constructor's wait end even if listening fails at once and is_running never becomes
    // true.
    ended_ = true;
  });
  // Stopping before the loop runs would leave it running for good.
  while (!server.is_running() && !ended_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestServer::~TestServer() {
  // stop makes the loop return, which the join then waits for; destroying a std::thread that is
  // still joinable would terminate the program. After Block the thread is already joined, hence
  // the test.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string TestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestServer::FailNext(Route route, Fault fault, int count, double lateSeconds) {
  std::lock_guard lock(mutex_);
  failures_[route].push_back({fault, lateSeconds, count});
}

void TestServer::FailAlways(Route route, Fault fault, double lateSeconds) {
  // An entry with -1 is not used up, so failures queued behind it are not reached, and Heal drops
  // them along with it.
  FailNext(route, fault, -1, lateSeconds);
}

void TestServer::AnswerNext(const std::string& method, const std::string& path, int status,
                            std::string body, int count) {
  std::lock_guard lock(mutex_);
  answers_[{method, path}].push_back({status, std::move(body), count});
}

// Clears only what was queued. Users, tokens, profiles and request counts stay.
void TestServer::Heal() {
  std::lock_guard lock(mutex_);
  failures_.clear();
  answers_.clear();
}

std::string TestServer::UserFor(const std::string& provider, const std::string& external) {
  std::lock_guard lock(mutex_);
  // A reference into the map, so assigning to it stores the new user. The same provider and
  // account give the same user from then on.
  std::string& known = externalUsers_[provider + "/" + external];
  if (known.empty()) known = "user" + std::to_string(++lastId_);
  return known;
}

std::string TestServer::IssueToken(const std::string& userid) {
  std::lock_guard lock(mutex_);
  // The counter is shared with UserFor: on a new server the first login makes "user1" and then
  // "token-2-user1". Each token is new, and the user's earlier ones stay valid.
  std::string token = "token-" + std::to_string(++lastId_) + "-" + userid;
  tokens_[token] = userid;
  return token;
}

// Users and their profiles stay, but data requests with an old token are answered with 401 until a
// new one is issued.
void TestServer::RevokeTokens() {
  std::lock_guard lock(mutex_);
  tokens_.clear();
}

Json TestServer::Profile(const std::string& userid) const {
  std::lock_guard lock(mutex_);
  const auto found = profiles_.find(userid);
  // An unknown user reads as an empty object and is not added to the map.
  return found == profiles_.end() ? Json(Json::Object()) : found->second;
}

void TestServer::SetProfile(const std::string& userid, Json profile) {
  std::lock_guard lock(mutex_);
  profiles_[userid] = std::move(profile);
}

int TestServer::Requests(Route route) const {
  std::lock_guard lock(mutex_);
  const auto found = requests_.find(route);
  return found == requests_.end() ? 0 : found->second;
}

// Returns only when the server's loop ends.
void TestServer::Block() { thread_.join(); }

void TestServer::Serve(Route route, const httplib::Request& request, httplib::Response& response,
                       const std::function<Json()>& handle) {
  std::optional<Answer> answer;
  std::optional<Failure> failure;
  {
    // The lock covers the counter and the queues alone. Handlers lock mutex_ themselves and it is
    // not recursive, so holding it while calling handle would deadlock.
    std::lock_guard lock(mutex_);
    ++requests_[route];
    answer = TakeFront(answers_[{request.method, request.path}]);
    // Looked at only without a queued answer, so an answer does not use up a failure as well.
    if (!answer) failure = TakeFront(failures_[route]);
  }
  if (answer) {
    if (answer->status == 0) return Drop(response);
    response.status = answer->status;
    return response.set_content(answer->body, kJson);
  }
  // Late is a mere filler when nothing failed, which is why the tests below ask for failure too.
  // Only a real Late or no failure at all gets as far as the handler.
  const Fault fault = failure ? failure->fault : Fault::Late;
  if (failure && fault == Fault::Drop) return Drop(response);
  if (failure && fault == Fault::Status500) {
    // The body still says success, so the status alone tells the client that the request failed.
    response.status = 500;
    return response.set_content(Accepted(Json::Object()).Dump(), kJson);
  }
  if (failure && fault == Fault::Code0) return response.set_content(Refusal("no").Dump(), kJson);
  if (failure && fault == Fault::Garbage) return response.set_content("<html>busy", "text/html");
  try {
    const Json answer = handle();
    // A file's contents arrive as a JSON string. Dump would send them with quotes and escapes, so
    // the plain string is taken instead.
    if (route == Route::Update)
      response.set_content(answer.AsString(), "application/octet-stream");
    else
      response.set_content(answer.Dump(), kJson);
  } catch (const Refused& refused) {
    response.status = refused.status;
    response.set_content(Refusal(refused.message).Dump(), kJson);
  } catch (const JsonError& error) {
    // A JsonError out of a handler is put down to the request, so it is answered as a bad one.
    response.status = 400;
    response.set_content(Refusal(error.what()).Dump(), kJson);
  }
  // A failure that gets here is a Late one. The work is done and mutex_ is free, so other requests
  // can use the state meanwhile, and a client that gives up waiting has still had its change made.
  if (failure) std::this_thread::sleep_for(std::chrono::duration<double>(failure->lateSeconds));
}

// The first check that fails decides the answer: the grant, then the client's credentials, then
// the provider and its token. UserFor and IssueToken lock on their own, so mutex_ must not be held
// here.
Json TestServer::Login(const httplib::Request& request) {
  const auto field = [&](const char* name) { return request.get_param_value(name); };
  if (field("grant_type") != "external" || field("scope") != "all.full_access")
    throw Refused{400, "unsupported_grant_type"};
  if (field("client_id") != options_.clientId || field("client_secret") != options_.clientSecret)
    throw Refused{401, "invalid_client"};
  const std::string provider = field("provider"), external = field("external_token");
  if (external.empty() || (provider != "facebook" && provider != "google" && provider != "apple"))
    throw Refused{400, "invalid_grant"};
  const std::string userid = UserFor(provider, external);
  const std::string token = IssueToken(userid);
  Json user = Json::Object();
  user.Set("Email", userid + "@example.com");
  user.Set("DisplayName", "Player " + userid);
  user.Set("PhotoUrl", "");
  user.Set("ProviderId", provider);
  user.Set("UserId", userid);
  user.Set("ExternalId", external);
  Json data = Json::Object();
  data.Set("user", std::move(user));
  data.Set("token", token);
  Json reply = Accepted(std::move(data));
  reply.Set("access_token", token);
  // Only told to the client: tokens_ keeps no times, so a token works until RevokeTokens.
  reply.Set("expires_in", 3600);
  reply.Set("token_type", "Bearer");
  reply.Set("scope", "all.full_access");
  return reply;
}

std::string TestServer::UserOf(const httplib::Request& request) const {
  const std::string header = request.get_header_value("Authorization");
  std::lock_guard lock(mutex_);
  // 7 is the length of "Bearer ". A missing header, another scheme and an unknown token all end as
  // an empty user, which Load and Upload answer with 401.
  const auto found = header.starts_with("Bearer ") ? tokens_.find(header.substr(7)) : tokens_.end();
  return found == tokens_.end() ? "" : found->second;
}

Json TestServer::Load(const std::string& userid) {
  if (userid.empty()) throw Refused{401, "unauthorized"};
  return Accepted(Profile(userid));
}

Json TestServer::Upload(const std::string& userid, const httplib::Request& request) {
  if (userid.empty()) throw Refused{401, "unauthorized"};
  if (request.get_header_value("Content-Type") != kJson) throw Refused{415, "not json"};
  const Json changes = Json::Parse(request.body);
  // Held from reading the profile to storing it, so two uploads cannot overwrite each other's
  // changes. Profile and SetProfile would lock again and cannot be used below.
  std::lock_guard lock(mutex_);
  // Changes go into a copy, so a refusal part way leaves the stored profile as it was:
  // {"shop.coins": 5, "x": 1} is refused for "x" and the coins stay unchanged.
  Json profile = profiles_.contains(userid) ? profiles_[userid] : Json(Json::Object());
  for (const auto& [key, value] : changes.AsObject()) {
    if (key.find('.') == std::string::npos) throw Refused{400, "a key without its store"};
    SetAtPath(profile, key, value);
  }
  profiles_[userid] = std::move(profile);
  return Accepted(Json::Object());
}

// Heal and a queued failure end at the common "ok" at the bottom; the other requests return their
// own text. The route's pattern admits six words, so the last branch is "fail".
void TestServer::Control(const httplib::Request& request, httplib::Response& response) {
  static const std::map<std::string, Route> routes = {
      {"account", Route::Account}, {"data", Route::Data}, {"update", Route::Update}};
  const std::string what = request.matches[1];
  const auto param = [&](const char* name) { return request.get_param_value(name); };
  if (what == "heal") {
    Heal();
  } else if (what == "profile") {
    return response.set_content(Profile(param("user")).Dump(), kJson);
  } else if (what == "user") {
    return response.set_content(UserFor(param("provider"), param("external")), "text/plain");
  } else if (what == "token") {
    return response.set_content(IssueToken(param("user")), "text/plain");
  } else if (what == "requests") {
    const auto route = routes.find(param("route"));
    // An unknown route name counts as 0 requests instead of being refused.
    const int count = route == routes.end() ? 0 : Requests(route->second);
    return response.set_content(std::to_string(count), "text/plain");
  } else {
    static const std::map<std::string, Fault> faults = {{"drop", Fault::Drop},
                                                        {"500", Fault::Status500},
                                                        {"code0", Fault::Code0},
                                                        {"garbage", Fault::Garbage},
                                                        {"late", Fault::Late}};
    const auto route = routes.find(request.get_param_value("route"));
    const auto fault = faults.find(request.get_param_value("fault"));
    if (route == routes.end() || fault == faults.end()) {
      response.status = 400;
      return response.set_content(
          "route: account, data or update; fault: drop, 500, code0, "
          "garbage or late\n",
          "text/plain");
    }
    // Without these parameters the failure happens once and is 2 seconds late, as with FailNext's
    // own defaults. A count of -1 lasts until heal.
    const std::string count = request.get_param_value("count");
    const std::string late = request.get_param_value("late");
    FailNext(route->second, fault->second, count.empty() ? 1 : std::stoi(count),
             late.empty() ? 2 : std::stod(late));
  }
  response.set_content("ok\n", "text/plain");
}
