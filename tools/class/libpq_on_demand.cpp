// SPDX-License-Identifier: GPL-3.0-or-later
// The libpq functions the teacher's tool calls, each passed on to libpq.so.5 loaded at its
// first call. Without libpq5 installed the tool says so and stops, rather than failing to
// start with the loader's message.

#include <dlfcn.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Defines the libpq entry points itself, so the program starts without the real library. Each
// wrapper made by VROOMTAP_LIBPQ looks up its counterpart through LibpqSymbol on its first call,
// keeps the pointer in a static of its own, and passes arguments and result through unchanged. The
// wrappers share one library handle, opened by whichever runs first and not closed afterwards. A
// missing library or symbol ends the process with status 1, so no wrapper ever calls through a
// null pointer.
void* LibpqSymbol(const char* name) {
  static void* const library = [] {
    // RTLD_NOW resolves the library's own undefined functions here, so a broken dependency also
    // ends in the message below instead of surfacing in a later call. RTLD_LOCAL keeps its symbols
    // out of the global scope.
    void* handle = dlopen("libpq.so.5", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      std::fprintf(stderr, "vroomtap-class needs libpq5 (apt install libpq5): %s\n", dlerror());
      std::exit(1);
    }
    return handle;
  }();
  // Searching by handle finds the library's function, not the wrapper of the same name defined
  // below.
  void* symbol = dlsym(library, name);
  if (!symbol) {
    std::fprintf(stderr, "vroomtap-class: libpq.so.5 has no %s\n", name);
    std::exit(1);
  }
  return symbol;
}

}  // namespace

// Each function as libpq-fe.h declares it: a declaration that differs fails to compile.
#define VROOMTAP_LIBPQ(result, name, parameters, arguments)                             \
  extern "C" result name parameters {                                                   \
    static const auto function = reinterpret_cast<decltype(&name)>(LibpqSymbol(#name)); \
    return function arguments;                                                          \
  }

// The name does double duty: decltype(&PQconnectdb) gives the pointer type and "PQconnectdb" the
// symbol to look up.
VROOMTAP_LIBPQ(PGconn*, PQconnectdb, (const char* conninfo), (conninfo))
VROOMTAP_LIBPQ(void, PQfinish, (PGconn * conn), (conn))
VROOMTAP_LIBPQ(ConnStatusType, PQstatus, (const PGconn* conn), (conn))
VROOMTAP_LIBPQ(char*, PQerrorMessage, (const PGconn* conn), (conn))
VROOMTAP_LIBPQ(char*, PQdb, (const PGconn* conn), (conn))
VROOMTAP_LIBPQ(char*, PQhost, (const PGconn* conn), (conn))
VROOMTAP_LIBPQ(char*, PQport, (const PGconn* conn), (conn))
VROOMTAP_LIBPQ(PGresult*, PQexec, (PGconn * conn, const char* query), (conn, query))
VROOMTAP_LIBPQ(PGresult*, PQexecParams,
               (PGconn * conn, const char* command, int nParams, const Oid* paramTypes, const char* const* paramValues,
                const int* paramLengths, const int* paramFormats, int resultFormat),
               (conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat))
VROOMTAP_LIBPQ(ExecStatusType, PQresultStatus, (const PGresult* res), (res))
VROOMTAP_LIBPQ(char*, PQresultErrorMessage, (const PGresult* res), (res))
VROOMTAP_LIBPQ(int, PQntuples, (const PGresult* res), (res))
VROOMTAP_LIBPQ(char*, PQgetvalue, (const PGresult* res, int row, int column), (res, row, column))
VROOMTAP_LIBPQ(void, PQclear, (PGresult * res), (res))
VROOMTAP_LIBPQ(char*, PQescapeIdentifier, (PGconn * conn, const char* str, size_t len), (conn, str, len))
VROOMTAP_LIBPQ(char*, PQescapeLiteral, (PGconn * conn, const char* str, size_t len), (conn, str, len))
VROOMTAP_LIBPQ(char*, PQencryptPasswordConn,
               (PGconn * conn, const char* passwd, const char* user, const char* algorithm),
               (conn, passwd, user, algorithm))
VROOMTAP_LIBPQ(void, PQfreemem, (void* ptr), (ptr))
