#pragma once
// Whole-data work runs with nobody else in the program: no other account logged in (the in-use marks
// of login), and the data folder taken for this machine alone for the length of the work.
#include "core/services.h"

#include <QString>

#include <optional>
#include <vector>

namespace mrv::db {
class Database;
}

namespace mrv::maintenance {

// The session's engine (DbError 52 while the data is not open).
db::Database& engine();

struct WorkingUser {
    QString userName, loginFrom, startLogi;
};
// The accounts whose in-use mark is set, other than this run's own login.
std::vector<WorkingUser> othersAtWork();
// The refusal that names them, titled after the work refused; nothing when nobody else works.
std::optional<Message> othersAtWorkRefusal(const QString& work);
// Shows that refusal; true when nobody else works.
bool nobodyElseWorks(const QString& work);

// The data folder for this machine alone while it lives: every table closed, every lock released,
// the data folder attached for exclusive use (DbError 1705 while another machine has it open).
// Its end gives the data back for shared use (opendata), whatever happened meanwhile.
class DataAlone {
public:
    DataAlone();
    ~DataAlone();
    DataAlone(const DataAlone&) = delete;
    DataAlone& operator=(const DataAlone&) = delete;
};

// The wait note of every whole-data operation.
inline const QString kWaitNote = QStringLiteral("โปรดรอสักครู่ กำลังจัดกระทำกับข้อมูล");

} // namespace mrv::maintenance
