#pragma once
// The account view (ftb108) without the window: one kind's consumables account of the chosen year
// on the account snapshot as its caller built it (tpd1tmp and tpd11tmp on the type and kind,
// tpd12tmp limited to the kind in account order and numbered). A cell typed over is written at once
// into the snapshot row and nothing is worked out again; nothing reaches typd12.
//
//   if (buildAccount(SnapshotCaller::Catalogue) == AccountBuild::Built) { AccountView v; ... }
#include "catalogue/gridcolumns.h"
#include "catalogue/printchoices.h"

#include "db/cursor.h"
#include "db/decimal.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mrv::catalogue {

// The grid's 13 columns, in their fixed places.
const std::vector<GridColumn>& accountColumns();

struct AccountHeader {
    qint64 typeNumber = 0, kindNumber = 0; // the sheet: 5 digits "/" 7 digits
    QString typeName, kindName, size, unit, place, code;
    Decimal highest, lowest, broughtForward; // of the year in the title
};

class AccountView {
public:
    AccountView();
    // The order of tpd12tmp is dropped; the next build sets it again.
    ~AccountView();
    AccountView(const AccountView&) = delete;
    AccountView& operator=(const AccountView&) = delete;

    QString title() const;
    const AccountHeader& header() const { return header_; }
    db::Cursor& rows() const;

    // The view became active again, or a cell was entered: past the last row, the first row.
    void activated();
    // A cell of an editable column left with `value`: written into the snapshot row at once. A
    // column that is not editable writes nothing. False when nothing was written.
    bool cellLeft(const QString& field, const db::Value& value);
    // The tooltip of the date column: the current row's day1 with its weekday.
    QString dateTip() const;
    // F8 and F4, before the issue lists open.
    void beforeIssueList();

    struct Screen {
        QString sheetLabel, typeLabel, kindLabel, sizeLabel, unitLabel, placeLabel, codeLabel, highestLabel,
            lowestLabel, broughtForwardLabel, typeTip, kindTip;
        QStringList notes;
        QString printButton, departmentButton, personButton, closeButton, helpTip;
        HelpRef help;
    };
    static Screen screen();

private:
    AccountHeader header_;
};

} // namespace mrv::catalogue
