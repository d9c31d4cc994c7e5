#pragma once
// The memo asking leave to carry out a project (form fanuyad101, layout reanuyad): its amounts and
// their rules, the defaults from the year's settings, and the print buffer it fills. It stores
// nothing but the print buffer.
#include "core/services.h"
#include "db/decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace mrv::budget {

// The amounts of the memo. Page 1: allocated >= left from before >= asked now >= 0, remaining =
// left - asked, to approve = asked; page 2: allocated >= used >= 0, remaining = allocated - used.
struct RequestAmounts {
    Decimal allocated, left, asked, remaining, approve;
    Decimal allocated2, used2, remaining2;
};
enum class AmountBox { Allocated, Left, Asked, Allocated2, Used2 };

// An amount box left with `typed` (other than the value it had on entering). A negative amount is
// put back silently (no message); a refused one is put back with the box's message. On acceptance
// the amounts that follow from it are worked out.
struct AmountEdit {
    bool accepted = false;
    std::optional<Message> refusal;
};
AmountEdit editAmount(RequestAmounts& a, AmountBox box, const Decimal& typed);

// The office line's three defaults.
enum class OfficeLine { Address, Province, Department };
QString officeLine(OfficeLine kind);

// The letterhead emblem code the layout gets: 1-3 and 5 as chosen; the school's (4) only when the
// picture file that kaddress.imagepp1 names exists in the installation, else 5.
int emblemCode(int chosen);

struct Person {
    QString rank, name;
};

struct Request {
    QString office, number, numberYear;
    QDate date;
    QString addressee, section, project;
    RequestAmounts amounts;
    QString purpose;
    int money = 1; // 1..5
    QString otherMoney, project2;
    int estimateOf = 1; // 1 purchase, 2 hire
    Person requester;
    QString requesterPosition;
    int planning = 1;
    Person planner;
    int finance = 1;
    Person financier;
    int decision = 1;
    QString reason;
    Person executive;
    QString position1, position2;
    int emblem = 1;
};
// The defaults of a new memo from the year's settings and the school's row: the office line with
// the address, the machine's date, the addressee, the heads of planning and finance, the executive.
Request defaultRequest(const QDate& today);
// Whether the executive acts (a second position line).
bool executiveActs();

// The number line: "number/year"; the number alone when the year part is blank; blank when the
// number is.
QString numberLine(const QString& number, const QString& year);

// Fills the print buffer ln1..ln39 and dta(5) (2 form and data, 3 form only), dta(8) the emblem.
void fillRequestPrint(const Request& r, int printMode);

} // namespace mrv::budget
