#pragma once
// The allocation use of a receipt (form fbi110, layouts rejad102 and rejad103): whether the case is
// charged to a budget project, that project's figures with this receipt and what will remain, and
// what the print hands to its layout. It writes nothing: the charge is the posting's, and a case
// whose charged project no longer exists is shown as paid from other money, left for the posting or
// the withdrawal to settle under their locks.
#include "cases/caserow.h"
#include "posting/charge.h"
#include "settings/allocsummary.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace mrv::budget {

// The four states of the form: posting state by allocation choice.
struct UseState {
    bool posted = false;
    bool charged = false; // "ใช้เงินจัดสรร"
    // The print settings, preview and print are there only with a project.
    bool printable() const { return charged; }
};

// The choice at opening and the project shown; nothing is written.
struct UseOpening {
    bool charged = false;
    std::optional<qint64> project; // its boko record
    bool rememberedMissing = false;
};
UseOpening useOpening(const cases::CaseRow& c, db::Table& boko);

// The three lines explaining the state.
QStringList explanation(const UseState& s);

// The document line: the inspection receipt when posted, else the purchase or hire request report.
QString documentLine(const cases::CaseRow& c);

// The project's figures: allocated, used and remaining per source and in total; in the total row
// also this receipt (the case amount) and what will remain after it. No row (boko at its end)
// gives zeros.
posting::ChargeTable useFigures(const db::Cursor& boko, const Decimal& caseAmount);

// dta(8)..dta(17): "1", the name padded to 25 and the three amounts in 14 characters each; "2" and
// 67 blanks for a source without a name.
QString sourceLine(const QString& name, const posting::ChargeRow& r);
// dta(18): allocated, used, remaining, this receipt and will remain (70 characters); posted, the
// first three only (42).
QString totalsLine(const posting::ChargeRow& total, bool posted);

struct UsePrint {
    bool posted = false;
    QStringList names; // the ten source names as shown
    posting::ChargeTable figures;
    QString department, project, document;
    std::array<settings::SummarySigner, 4> signers;
    QDate date;
};
// Fills dta(8)..dta(26) as the layouts read them; the layout to print: rejad103 posted, else
// rejad102.
QString fillUsePrint(const UsePrint& p);

} // namespace mrv::budget
