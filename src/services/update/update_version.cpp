#include "services/update/update_version.h"

#include "framework/events/counter_mgr.h"
#include "framework/loading/http_mgr.h"
#include "framework/loading/load_mgr.h"
#include "framework/loading/util_file.h"
#include "platform/device.h"
#include "platform/facts.h"
#include "platform/json_record.h"
#include "platform/resources.h"
#include "services/service_settings.h"
#include "services/update/table_shape.h"

namespace Downloaded {
namespace {

/// None for text that is no manifest.
std::optional<VersionInfo> ReadManifest(const std::string& text) {
  try {
    return FromJson<VersionInfo>(Json::Parse(text));
  } catch (const JsonError& error) {
    Log::Warning(fmt::format("UpdateVersion: an unreadable manifest: {}", error.what()));
    return std::nullopt;
  }
}

/// A table that does not read, or not as its packaged copy does, would cost the game its last good
/// copy; a file of the server's own is taken as it reads. The constant tables' reader takes a
/// number as its text too.
bool IsUsableTable(const std::string& file, const std::string& text) {
  const std::optional<Json> table = Json::TryParse(text);
  if (!table) return false;
  const std::optional<std::string> packagedText = Device::Get().resources().Read(file);
  const std::optional<Json> packaged = packagedText ? Json::TryParse(*packagedText) : std::nullopt;
  return !packaged || FitsPackagedShape(*table, *packaged, file.ends_with("_const.json"));
}

bool IsPlainPart(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  return std::all_of(part.begin(), part.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
}

}  // namespace

std::string UpdateVersion::ServerUrl() {
  return ServiceSettings::Text("updateServerUrl") + "/config/" + Facts::Version() + "/";
}

bool UpdateVersion::IsPlainName(const std::string& name) {
  size_t start = 0;
  for (size_t slash; (slash = name.find('/', start)) != std::string::npos; start = slash + 1)
    if (!IsPlainPart(std::string_view(name).substr(start, slash - start))) return false;
  return IsPlainPart(std::string_view(name).substr(start));
}

void UpdateVersion::CheckVersion() {
  if (!Device::Get().IsOnline()) return Finish();
  HTTPMgr::Request(ServerUrl() + VersionFile, [self = shared_from_this()](
                                                  const HttpRequest&,
                                                  const HttpResponse* response) {
    if (!response) return self->Finish();
    self->ComparisonVersion(response->body);
  }).Send();
}

void UpdateVersion::ComparisonVersion(const std::string& text) {
  const std::optional<VersionInfo> remote = ReadManifest(text);
  if (!remote) return Finish();
  const std::optional<std::string> localText = LoadMgr::LoadText(VersionFile, "");
  local_ = localText ? ReadManifest(*localText).value_or(VersionInfo()) : VersionInfo();

  const std::string latch = CounterMgr::Create(
      [self = shared_from_this()] {
        try {
          Util::File::WriteFile(VersionFile, ToJson(self->local_).Dump());
        } catch (const std::exception& error) {
          Log::Error(fmt::format("UpdateVersion: the manifest was not written: {}", error.what()));
        }
        self->Finish();
      },
      "", true);
  for (const auto& [file, version] : remote->cfgs) {
    const std::string* known = local_.cfgs.Find(file);
    if (!known || *known != version) Fetch(file, version, latch);
  }
  CounterMgr::Finish(latch);
}

void UpdateVersion::Fetch(const std::string& file, const std::string& version,
                          const std::string& latch) {
  CounterMgr::Add(latch);
  func_progress_add();
  const auto answered = [self = shared_from_this(), file, version,
                         latch](const HttpResponse* response) {
    self->func_progress_del();
    if (Store(file, response)) self->local_.cfgs[file] = version;
    CounterMgr::Del(latch);
  };
  if (!IsPlainName(file)) {
    Log::Warning("UpdateVersion: a file name that is refused: " + file);
    Device::Get().Post([answered] { answered(nullptr); });
    return;
  }
  HTTPMgr::Request(ServerUrl() + file, [answered](const HttpRequest&,
                                                  const HttpResponse* response) {
    answered(response);
  }).Send();
}

bool UpdateVersion::Store(const std::string& file, const HttpResponse* response) {
  if (!response) return false;
  if (file.ends_with(".json") && !IsUsableTable(file, response->body)) {
    Log::Warning("UpdateVersion: a table that does not read: " + file);
    return false;
  }
  try {
    Util::File::WriteFile(file, response->body);
    return true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("UpdateVersion: {} was not written: {}", file, error.what()));
    return false;
  }
}

void UpdateVersion::Finish() { func_finish(); }

}  // namespace Downloaded
