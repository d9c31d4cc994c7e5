#pragma once
// The Windows-874 (Thai) code page: one byte per character, Unicode in memory.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace mrv::cp874 {

// The character of a byte; empty for the bytes the code page leaves undefined.
std::optional<char16_t> toUnicode(std::uint8_t byte);
// The byte of a character; empty for characters outside the code page.
std::optional<std::uint8_t> fromUnicode(char32_t codePoint);

// Whether a character, or every character of a text, belongs to the code page (text boxes accept only
// these). Characters beyond the Basic Multilingual Plane never do.
bool contains(char32_t codePoint);
bool containsAll(QStringView text);

// A character outside the code page is written as '?' and clears *ok.
QByteArray encode(QStringView text, bool* ok = nullptr);
// An undefined byte is read as U+FFFD and clears *ok.
QString decode(QByteArrayView bytes, bool* ok = nullptr);

} // namespace mrv::cp874
