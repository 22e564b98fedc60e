#include "services/support/scripted_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// Reads the head and as much of the body as its length says.
std::string ReadRequest(int client) {
  std::string text;
  char buffer[4096];
  size_t wanted = std::string::npos;
  while (text.size() < wanted) {
    const ssize_t got = read(client, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
    const size_t head = text.find("\r\n\r\n");
    if (head == std::string::npos || wanted != std::string::npos) continue;
    const size_t length = text.find("Content-Length: ");
    wanted = head + 4 + (length < head ? std::stoul(text.substr(length + 16)) : 0);
  }
  return text;
}

ScriptedServer::Request Parse(const std::string& text) {
  ScriptedServer::Request request;
  const size_t head = text.find("\r\n\r\n");
  const size_t firstSpace = text.find(' ');
  request.method = text.substr(0, firstSpace);
  request.path = text.substr(firstSpace + 1, text.find(' ', firstSpace + 1) - firstSpace - 1);
  for (size_t line = text.find("\r\n") + 2; line < head;) {
    const size_t end = text.find("\r\n", line);
    const std::string header = text.substr(line, end - line);
    const size_t colon = header.find(": ");
    if (colon != std::string::npos)
      request.headers[header.substr(0, colon)] = header.substr(colon + 2);
    line = end + 2;
  }
  if (head != std::string::npos) request.body = text.substr(head + 4);
  return request;
}

}  // namespace

ScriptedServer::ScriptedServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
  listen(listener_, 16);
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

ScriptedServer::~ScriptedServer() {
  shutdown(listener_, SHUT_RDWR);
  close(listener_);
  thread_.join();
}

void ScriptedServer::Handle(const std::string& method, const std::string& path, Route route) {
  const std::lock_guard lock(mutex_);
  routes_[method + " " + path] = std::move(route);
}

std::vector<ScriptedServer::Request> ScriptedServer::requests() {
  const std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> ScriptedServer::paths() {
  std::vector<std::string> paths;
  for (const Request& request : requests()) paths.push_back(request.path);
  return paths;
}

void ScriptedServer::Run() {
  for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
    // Each on its own, so that a slow answer holds up no other.
    std::thread([this, client] { Answer(client); }).detach();
  }
}

void ScriptedServer::Answer(int client) {
  const Request request = Parse(ReadRequest(client));
  Route route;
  {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    if (const auto found = routes_.find(request.method + " " + request.path);
        found != routes_.end())
      route = found->second;
  }
  const Reply reply = route ? route(request) : Reply{404, "not found"};
  std::this_thread::sleep_for(reply.delay);
  const std::string answer =
      fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                  reply.status, reply.body.size(), reply.body);
  [[maybe_unused]] const ssize_t written = write(client, answer.data(), answer.size());
  close(client);
}
