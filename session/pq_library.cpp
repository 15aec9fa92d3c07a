// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/pq_library.h"

#include <dlfcn.h>

#include <mutex>

namespace vroomtap {

namespace {

// Opens libpq at run time and fills one table of function pointers that the whole process shares.
// Load does the opening and the symbol lookups inside call_once, so threads that arrive together
// wait for a single attempt and then read its outcome from the statics. A failure is as final as a
// success: its reason is kept and handed to later callers, with no second try.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

const PqLibrary* PqLibrary::Load(std::string& error) {
  static std::once_flag once;
  static PqLibrary library;
  static const PqLibrary* loaded = nullptr;
  static std::string loadError;
  std::call_once(once, [] {
    // RTLD_NOW makes an unresolved symbol fail here instead of in the middle of a call. The handle
    // is not closed, since the pointers in the table need the library mapped.
    void* handle = dlopen("libpq.so.5", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      loadError = dlerror();
      return;
    }
    PqLibrary& l = library;
    // The chain stops at the first name not found and leaves the pointers after it null, so the
    // table is published only when complete.
    const bool complete =
        Resolve(handle, "PQconnectStart", l.connectStart) && Resolve(handle, "PQconnectPoll", l.connectPoll) &&
        Resolve(handle, "PQstatus", l.status) && Resolve(handle, "PQsocket", l.socket) &&
        Resolve(handle, "PQerrorMessage", l.errorMessage) && Resolve(handle, "PQfinish", l.finish) &&
        Resolve(handle, "PQsetnonblocking", l.setNonblocking) &&
        Resolve(handle, "PQsendQueryParams", l.sendQueryParams) && Resolve(handle, "PQflush", l.flush) &&
        Resolve(handle, "PQconsumeInput", l.consumeInput) && Resolve(handle, "PQisBusy", l.isBusy) &&
        Resolve(handle, "PQgetResult", l.getResult) && Resolve(handle, "PQresultStatus", l.resultStatus) &&
        Resolve(handle, "PQresultErrorField", l.resultErrorField) &&
        Resolve(handle, "PQresultErrorMessage", l.resultErrorMessage) && Resolve(handle, "PQntuples", l.ntuples) &&
        Resolve(handle, "PQgetvalue", l.getValue) && Resolve(handle, "PQclear", l.clear) &&
        Resolve(handle, "PQconnectdb", l.connectdb) && Resolve(handle, "PQexecParams", l.execParams) &&
        Resolve(handle, "PQnfields", l.nfields) && Resolve(handle, "PQgetisnull", l.getIsNull);
    if (complete) loaded = &library;
    else loadError = "libpq.so.5 lacks a function the class needs";
  });
  // On success the caller's string is left untouched.
  if (!loaded) error = loadError;
  return loaded;
}

}  // namespace vroomtap
