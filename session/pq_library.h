// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libpq, loaded the first time a class upload needs it and never before: a program with
// no class set maps no libpq (nor the TLS and Kerberos libraries it brings), so its memory
// stays as it was. The header gives the types; the functions come from dlsym.

#include <libpq-fe.h>

#include <string>

namespace vroomtap {

struct PqLibrary {
  decltype(&PQconnectStart) connectStart;
  decltype(&PQconnectPoll) connectPoll;
  decltype(&PQstatus) status;
  decltype(&PQsocket) socket;
  decltype(&PQerrorMessage) errorMessage;
  decltype(&PQfinish) finish;
  decltype(&PQsetnonblocking) setNonblocking;
  decltype(&PQsendQueryParams) sendQueryParams;
  decltype(&PQflush) flush;
  decltype(&PQconsumeInput) consumeInput;
  decltype(&PQisBusy) isBusy;
  decltype(&PQgetResult) getResult;
  decltype(&PQresultStatus) resultStatus;
  decltype(&PQresultErrorField) resultErrorField;
  decltype(&PQresultErrorMessage) resultErrorMessage;
  decltype(&PQntuples) ntuples;
  decltype(&PQgetvalue) getValue;
  decltype(&PQclear) clear;
  // The class's views read with these, blocking, on a thread of their own.
  decltype(&PQconnectdb) connectdb;
  decltype(&PQexecParams) execParams;
  decltype(&PQnfields) nfields;
  decltype(&PQgetisnull) getIsNull;

  // Loads libpq.so.5 once for the process; null, with the reason, when it cannot.
  static const PqLibrary* Load(std::string& error);
};

}  // namespace vroomtap
