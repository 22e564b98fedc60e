/*
 * Keeps one model in step with local storage and the data server, driven by a table of its fields.
 * A setter's change arrives in Save, which writes it locally and, when signed in, caches it for
 * sending, as the field's kStore and kPut allow. Server data takes the other way: pending changes
 * are laid over it, the result is parsed into a separate model, and its remote fields are copied
 * into the live one.
 */
#include "data/store/assemble_db.h"

#include "data/store/abs_dispatch_servlet.h"
#include "data/store/local_value.h"

namespace DataCenter {
namespace {

/// Sets `value` at the dotted path `key` of the object `root`, making objects on the way.
void SetAtPath(Json& root, std::string_view key, const Json& value) {
  // With key "a.b" and root {"a":{"x":1}}, the member "a" is copied, gains "b" in the recursion
  // and is put back, so "x" survives.
  const size_t dot = key.find('.');
  if (dot == std::string_view::npos) {
    root.EditObject();
    root.Set(std::string(key), value);
    return;
  }
  const std::string first(key.substr(0, dot));
  // A missing or non-object member is replaced by an empty object, so a scalar on the path is
  // lost.
  Json member = root[first].IsObject() ? root[first] : Json(Json::Object());
  SetAtPath(member, key.substr(dot + 1), value);
  root.EditObject();
  root.Set(first, std::move(member));
}

}  // namespace

// Members are initialised in the order the class declares them, so _make has to stay declared
// before _data, which calls it.
IAssembleDB::IAssembleDB(AbsDispatchServlet& dispatch, std::string name, FieldTable table,
                         Maker make)
    : _sDBName(std::move(name)),
      _fields(std::move(table)),
      _make(std::move(make)),
      _data(_make()),
      _pAbsDispatch(dispatch) {
  _data->Asse = this;
}

IAssembleDB::~IAssembleDB() = default;

std::unique_ptr<AbsDataModel> IAssembleDB::Create() const { return _make(); }

Json IAssembleDB::ToJson(const AbsDataModel& model) const {
  Json json = Json::Object();
  for (const FieldInfo& field : _fields) json.Set(field.name, field.get(model));
  return json;
}

// Absent and null members leave the new model's default. A value of the wrong type throws out of
// here, and the half-filled model is discarded.
std::unique_ptr<AbsDataModel> IAssembleDB::Parse(const Json& json) const {
  std::unique_ptr<AbsDataModel> model = Create();
  const Json::Object& members = json.AsObject();
  for (const FieldInfo& field : _fields)
    if (const Json* member = members.Find(field.name); member && !member->IsNull())
      field.set(*model, *member);
  return model;
}

const FieldInfo* IAssembleDB::FindField(std::string_view name) const {
  for (const FieldInfo& field : _fields)
    if (field.name == name) return &field;
  return nullptr;
}

void IAssembleDB::WriteField(const FieldInfo& field) {
  Local::Write(LocalKey(field.name), field.kind, field.secret, field.get(*_data));
}

void IAssembleDB::InitLocalData() { _data->InitData(); }

void IAssembleDB::ReadLocalData() {
  for (const FieldInfo& field : _fields) ReadValue(field.name);
  _data->ReadLocalData();
}

// After a reset the permanent keys are still stored but the model holds defaults; this brings just
// those fields back.
void IAssembleDB::ReadPermanentData() {
  for (const FieldInfo& field : _fields)
    if (field.type.kStore == DBStoreType::Permanent) ReadValue(field.name);
}

void IAssembleDB::ReadValue(const std::string& key) {
  const FieldInfo* field = FindField(key);
  if (!field) return;
  const std::string local = LocalKey(key);
  // An absent key is normal and gives no warning: the field keeps what it held, so defaults must
  // be set before reading.
  if (!Local::Has(local, field->secret)) return;
  // A value that does not read as the field's type costs that one field, which keeps its value.
  const std::optional<Json> value = Local::Read(local, field->kind, field->secret);
  try {
    // Success leaves here; an empty read and a conversion error both reach the warning.
    if (value) return field->set(*_data, *value);
  } catch (const JsonError&) {
  }
  Log::Warning(fmt::format("The stored {} is unreadable and was skipped", local));
}

void IAssembleDB::WriteLocalData() {
  for (const FieldInfo& field : _fields)
    if (field.type.kStore != DBStoreType::None) WriteField(field);
  _data->WriteLocalData();
}

void IAssembleDB::Write(const std::string& key) {
  if (const FieldInfo* field = FindField(key)) WriteField(*field);
}

void IAssembleDB::DelLocalData() {
  for (const FieldInfo& field : _fields)
    if (field.type.kStore != DBStoreType::Permanent)
      Local::Delete(LocalKey(field.name), field.secret);
  _data->DelLocalData();
}

// For "items.5" the field is "items": local storage gets the whole field from the model, while the
// cache gets only the entry. The model must therefore be changed before Save is called.
void IAssembleDB::Save(const std::string& key, const Json& value) {
  const size_t dot = key.find('.');
  const FieldInfo* field = FindField(dot == std::string::npos ? key : key.substr(0, dot));
  if (!field) {
    // Only an entry of a field that this model lacks gets here by design.
    if (dot == std::string::npos) RecordError(fmt::format("{} has no field {}", _sDBName, key));
    return;
  }
  if (field->type.kStore != DBStoreType::None) {
    if (dot == std::string::npos)
      Local::Write(LocalKey(key), field->kind, field->secret, value);
    else
      WriteField(*field);  // the entry is part of the whole field
  }
  if (field->type.kPut == DBPutType::Remote) Cache(key, value);
  Send();
}

// Looks up no field, so neither kStore nor kPut is consulted and the key may be one the table
// lacks.
void IAssembleDB::SaveForced(const std::string& key, const Json& value) {
  Local::WriteLoose(LocalKey(key), value);
  Cache(key, value);
  Send();
}

void IAssembleDB::UploadDataAllToRemote() {
  for (const FieldInfo& field : _fields)
    if (field.type.kPut == DBPutType::Remote) Cache(field.name, field.get(*_data));
  Send();
}

// Changes made while signed out are not cached; UploadDataAllToRemote can send the whole fields
// after a sign-in.
void IAssembleDB::Cache(const std::string& key, const Json& value) {
  if (_pAbsDispatch.bLogined) PutLast(_dataCache, key, value);
}

std::string IAssembleDB::GetRemoteDataToString(const std::string& sBody) const {
  Json merged = Json::Parse(sBody);
  merged.AsObject();  // throws unless it is an object
  // The newest value of each key wins, and it is applied where it was written last, so that a
  // whole map written earlier cannot undo a later change to one of its entries.
  ChangeSet folded;
  // Queued sets are older than _dataCache and must be folded first: with gold 5 queued and gold 8
  // cached, the result holds 8.
  for (const DataInfo& set : _queueDispatch)
    for (const auto& [key, value] : set.data) PutLast(folded, key, value);
  for (const auto& [key, value] : _dataCache) PutLast(folded, key, value);
  for (const auto& [key, value] : folded) SetAtPath(merged, key, value);
  return merged.Dump();
}

// Parsing ends before SetData starts, so unreadable data throws with the live model untouched.
void IAssembleDB::ReadRemoteData(const std::string& sBody) {
  SetData(*Parse(Json::Parse(GetRemoteDataToString(sBody))));
}

// Fields that are not remote keep the device's value. Setting through the table bypasses Save, so
// nothing is queued back to the server or written locally; the caller does the writing.
void IAssembleDB::SetData(const AbsDataModel& model) {
  for (const FieldInfo& field : _fields)
    if (field.type.kPut == DBPutType::Remote) field.set(*_data, field.get(model));
}

}  // namespace DataCenter
