// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shift_jis.h"

#include <iconv.h>

#include <array>
#include <cerrno>

namespace vroomtap {
namespace {

constexpr const char* kShiftJis = "CP932";

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as it can; returns false at the first sequence it cannot take,
  // with in/left pointing at it. out receives everything converted so far.
  bool Run(const char*& in, size_t& left, std::string& out) {
    std::array<char, 512> chunk;
    while (left > 0) {
      char* dst = chunk.data();
      size_t room = chunk.size();
      char* src = const_cast<char*>(in);
      const size_t rc = iconv(cd_, &src, &left, &dst, &room);
      const int error = errno;
      in = src;
      out.append(chunk.data(), static_cast<size_t>(dst - chunk.data()));
      if (rc == static_cast<size_t>(-1) && error != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

QString FromShiftJis(std::string_view bytes) {
  Converter cp932ToUtf8("UTF-8", kShiftJis);
  if (!cp932ToUtf8.ok()) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  std::string utf8;
  utf8.reserve(bytes.size() * 2);
  const char* in = bytes.data();
  size_t left = bytes.size();
  while (!cp932ToUtf8.Run(in, left, utf8)) {
    // A lead byte without its trail byte, or a code with no character: mark it and
    // step over one byte, so a damaged file still shows the rest of its text.
    utf8 += "\xEF\xBF\xBD";
    ++in;
    --left;
  }
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bool ToShiftJis(const QString& text, std::string& out) {
  out.clear();
  Converter utf8ToCp932(kShiftJis, "UTF-8");
  if (!utf8ToCp932.ok()) return false;
  const QByteArray utf8 = text.toUtf8();
  const char* in = utf8.constData();
  size_t left = static_cast<size_t>(utf8.size());
  if (!utf8ToCp932.Run(in, left, out)) {
    out.clear();
    return false;
  }
  return true;
}

}  // namespace vroomtap
