/*
 * Builds the small functions a document declaration holds: sources that give a value, conditions
 * that pick a print path, and rules that give the writes of a save. Building one reads nothing
 * from the case; the lookup happens when the function is run with a Context or a DocumentModel, so
 * it sees the state of that moment. Field and table names are kept as bare char pointers and must
 * outlive the function, as string literals do. Save rules nest: the due-date cascade runs inside a
 * check that its box has changed.
 */
#include "documents/rules.h"

#include "cases/codes.h"
#include "cases/totals.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "documents/model.h"

#include <QFileInfo>

namespace mrv::documents::rules {

namespace {

QString trimmedText(const db::Value& v) {
    return v.isText() ? v.toText().trimmed() : QString();
}

// Anything that is not a number, such as an empty field, counts as a default Decimal, so callers
// need no check of their own.
Decimal numberOf(const db::Value& v) {
    return v.isNumber() ? v.toNumber() : Decimal();
}

// A date field compares by day, a number field by value.
bool differsFromStored(const Context& c, const QString& box, const char* storedField) {
    // The type of the stored value, not of the box, picks the comparison, so a date field that
    // holds no date is compared as a number.
    const db::Value stored = c.field(storedField);
    if (stored.isDate()) return c.form.dateOf(box) != stored.toDate();
    return c.form.numberOf(box) != numberOf(stored);
}

} // namespace

Source text(const QString& t) {
    return [t](const Context&) { return db::Value(t); };
}

Source number(int n) {
    return [n](const Context&) { return db::Value(Decimal(n)); };
}

Source field(const char* name) {
    return [name](const Context& c) { return c.field(name); };
}

Source sliceOf(const char* name) {
    return [name](const Context& c) { return c.slice(name); };
}

Source boxOf(const QString& id) {
    return [id](const Context& c) { return c.box(id); };
}

Source address(const char* name) {
    return [name](const Context& c) { return c.address(name); };
}

Source kaddress(const char* name) {
    return [name](const Context& c) { return c.kaddress(name); };
}

Source currentRow(const char* table, const char* name) {
    return [table, name](const Context& c) { return c.current(table, name); };
}

Source firstRow(const char* table, const char* name) {
    return [table, name](const Context& c) { return c.first(table, name); };
}

Source caseId() {
    return [](const Context& c) { return db::Value(Decimal(c.row.idno())); };
}

Source caseAmount() {
    return [](const Context& c) { return db::Value(cases::caseAmount(c.row.totals(), c.vatMode())); };
}

Source referenceAmount() {
    return [](const Context& c) { return db::Value(cases::referenceAmount(c.row.totals(), c.vatMode())); };
}

// 2500 + yy is the Buddhist year, 543 ahead of the Gregorian one, and the fiscal year opens in the
// October before it. For yy = 67, 2567 - 544 gives 1 October 2023, and fiscalYearEndOf gives 30
// September 2024.
QDate fiscalYearStartOf(int yy) {
    return QDate(2500 + yy - 544, 10, 1);
}

QDate fiscalYearEndOf(int yy) {
    return QDate(2500 + yy - 543, 9, 30);
}

Source fiscalYearStart() {
    return [](const Context& c) { return db::Value(fiscalYearStartOf(c.yy().toInt())); };
}

Source fiscalYearEnd() {
    return [](const Context& c) { return db::Value(fiscalYearEndOf(c.yy().toInt())); };
}

Source serverDate() {
    return [](const Context& c) { return c.kaddress("curentday"); };
}

// A value that is not a date is passed on as an invalid QDate, leaving the blank to
// datetocwOrBlank.
Source shownDate(Source date) {
    return [date = std::move(date)](const Context& c) {
        const db::Value v = date(c);
        return db::Value(datetocwOrBlank(v.isDate() ? v.toDate() : QDate()));
    };
}

Source shownDate(const char* dateField) {
    return shownDate(field(dateField));
}

// Rules 2 and 3 name the school's affiliation from the address table; each other number falls to
// the default, which gives the place from kaddress.
Source officeLine(int rule) {
    return [rule](const Context& c) {
        const QString school = c.school().trimmed();
        QString line;
        switch (rule) {
        case 2:
            line = school + QStringLiteral(" สังกัด") + trimmedText(c.address("sangkad2")) + u' ' +
                   trimmedText(c.address("sangkad3"));
            break;
        case 3:
            line = school + QStringLiteral(" สังกัด") + trimmedText(c.address("sangkad1"));
            break;
        default:
            line = school + u' ' + trimmedText(c.kaddress("tambol")) + u' ' +
                   trimmedText(c.kaddress("amper")) + u' ' + trimmedText(c.kaddress("jungwat"));
        }
        return db::Value(line);
    };
}

// Answers at once from the open work table instead of returning a source. With the table closed or
// no current row the answer is false.
bool actingDirector() {
    Session& s = session();
    if (!s.work().isOpen(QStringLiteral("address"))) return false;
    db::Cursor& a = s.work()[QStringLiteral("address")];
    return !a.eof() && numberOf(a.curValue(QStringLiteral("padmin1"))) != Decimal(1);
}

// When padmin1 is 1 the position takes one line and the second is empty; otherwise admin2_1 and
// admin2_2 fill the two lines.
Source directorPosition(int line) {
    return [line](const Context& c) {
        const bool own = numberOf(c.address("padmin1")) == Decimal(1);
        if (own) return line == 1 ? c.address("admin2") : db::Value(QString());
        return c.address(line == 1 ? "admin2_1" : "admin2_2");
    };
}

// Values outside 1 to 3 become 2, so a box with nothing chosen (0) still prints in a mode from
// that range.
Source printMode(const QString& box) {
    return [box](const Context& c) {
        const int mode = c.form.optionOf(box);
        return db::Value(Decimal(mode >= 1 && mode <= 3 ? mode : 2));
    };
}

// Choice 4 holds only if the file named in imagepp1 exists when the print is made; without it, and
// for values outside 1 to 4, the result is 5.
Source emblem(const QString& box) {
    return [box](const Context& c) {
        const int choice = c.form.optionOf(box);
        if (choice == 4) {
            const QString file = trimmedText(c.kaddress("imagepp1"));
            return db::Value(Decimal(!file.isEmpty() && QFileInfo(file).isFile() ? 4 : 5));
        }
        return db::Value(Decimal(choice >= 1 && choice <= 3 ? choice : 5));
    };
}

Source flags() {
    return [](const Context& c) { return db::Value(c.form.flagDigits()); };
}

Source option(const QString& box) {
    return [box](const Context& c) { return db::Value(Decimal(c.form.optionOf(box))); };
}

Source trimmedBox(const QString& id) {
    return [id](const Context& c) { return db::Value(c.form.textOf(id).trimmed()); };
}

Source words(const char* name) {
    return [name](const Context& c) { return db::Value(tmon(numberOf(c.field(name))).trimmed()); };
}

Source amountText(const char* name) {
    return [name](const Context& c) { return db::Value(formnum(numberOf(c.field(name)))); };
}

Source anyFlag(std::initializer_list<int> n) {
    // Copied into a vector because an initializer_list's array is gone once the call ends, while
    // the lambda is kept.
    const std::vector<int> numbers(n);
    return [numbers](const Context& c) {
        for (int f : numbers)
            if (c.form.flag(f)) return db::Value(Decimal(1));
        return db::Value(Decimal(0));
    };
}

When optionIs(const QString& box, std::initializer_list<int> values) {
    const std::vector<int> v(values);
    return [box, v](const DocumentModel& m) {
        return std::find(v.begin(), v.end(), m.optionOf(box)) != v.end();
    };
}

When flagSet(int n) {
    return [n](const DocumentModel& m) { return m.flag(n); };
}

// An unchanged box yields an empty RuleWrites, so the cascade does not run and leaves its fields
// untouched.
SaveRule whenChanged(const QString& box, const char* storedField, SaveRule cascade) {
    return [box, storedField, cascade = std::move(cascade)](const Context& c) {
        return differsFromStored(c, box, storedField) ? cascade(c) : RuleWrites{};
    };
}

// Counts the due date from the memo date in the form, and buy_due_date from the order date in the
// row. With 7 days, a memo of 10 March and an order of 12 March, the three due fields get 17 March
// and the slice 19 March. A base date that is not valid gives an empty date, which is written too.
SaveRule dueDateCascade(const QString& daysBox, const QString& memoDateBox) {
    return whenChanged(daysBox, "w_day", [daysBox, memoDateBox](const Context& c) {
        RuleWrites w;
        const Decimal now = c.form.numberOf(daysBox);
        const int n = int(now.toInt64());
        const QDate memo = c.form.dateOf(memoDateBox);
        const QDate due = memo.isValid() ? memo.addDays(n) : QDate();
        const QDate order = c.row.date("daysb1");
        w.fields = {{QStringLiteral("w_day"), now},
                    {QStringLiteral("d_anu1"), due},
                    {QStringLiteral("daymob"), due},
                    {QStringLiteral("d_song"), due},
                    {QStringLiteral("n_dmob"), now}};
        w.slices = {{QStringLiteral("buy_due_date"), order.isValid() ? order.addDays(n) : QDate()}};
        return w;
    });
}

} // namespace mrv::documents::rules
