#pragma once
// Engine failures carry the condition number that the error handler maps to its fixed message.

#include <QString>

#include <stdexcept>

namespace mrv::db {

namespace condition {
constexpr int kCannotOpen = 52;         // a database file cannot be opened
constexpr int kFileInUse = 108;         // a table lock is held by another user
constexpr int kRecordInUse = 109;       // a record lock is held by another user
constexpr int kShareReadOnly = 111;     // the share does not allow writing
constexpr int kBadPath = 202;           // bad drive, folder or file name
constexpr int kIoError = 1002;          // input/output failure
constexpr int kFileBusy = 1585;         // the file stayed busy with another user's write
constexpr int kExclusiveRefused = 1705; // exclusive use asked while others have the data open
constexpr int kNotADatabase = 1881;     // the file is damaged or not one of ours
constexpr int kLayoutMissing = 1923;    // a form or report layout is missing
constexpr int kFolderExists = 1961;     // a folder to be created already exists
constexpr int kSharedRefused = 2005;    // shared use asked while another user holds the data exclusively
constexpr int kNumericOverflow = 39;    // a number does not fit its field
constexpr int kTextTooLong = 1988;      // a text longer than its field, where the caller refuses cutting
} // namespace condition

class DbError : public std::runtime_error {
public:
    DbError(int condition, const QString& message)
        : std::runtime_error(message.toStdString()), condition_(condition), message_(message) {}
    int condition() const { return condition_; }
    // The engine's own message (the error handler shows it for conditions it does not list).
    const QString& message() const { return message_; }

private:
    int condition_;
    QString message_;
};

} // namespace mrv::db
