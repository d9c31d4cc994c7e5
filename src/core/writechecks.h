#pragma once
// The row write checks chk<table>: before a buffered edit is committed under the row's lock, the
// check compares, field by field, the value this machine read with the value the table holds now.
// True: nobody else changed the row. A check neither locks, commits, reverts nor shows anything;
// it works on the current row of its table's cursor in the working set.
#include "db/cursor.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mrv {

struct RowCheck {
    QString name;       // chkmas1, chkmas2, ...
    QString table;      // the working-set alias it checks
    QStringList fields; // in the order they are compared
};
// The seventeen checks.
const std::vector<RowCheck>& rowChecks();
// The check of a table; std::logic_error for a table no check covers.
const RowCheck& rowCheckOf(const QString& table);

// True when every listed field's old value equals its stored value now. A cursor at its end has no
// row and nothing to compare: true.
bool rowUnchanged(const db::Cursor& c, const QStringList& fields);

bool chkmas1();
bool chkmas2();
bool chkmas3();
bool chkliout();
bool chklisub();
bool chktypd32();
bool chktypd1();
bool chktypd11();
bool chktypd3();
bool chktypd31();
bool chkkgroup();
bool chkgroup();
bool chklogin1();
bool chkkaddre1();
bool chkaddre1();
bool chknamebu();
bool chknamepas();

// The check of a table by its alias.
bool checkRow(const QString& table);

// The refusal after a failed check: stop sign, OK, title "เขียนแฟ้มข้อมูลไม่ได้", the wording of the
// table's family.
QString writeRefusalText(const QString& table);
void refuseWrite(const QString& table);

// The plain calling pattern on the current row of `table`: nothing edited, the buffer is let go
// without a lock; otherwise lock the row (waiting until granted), check, commit on true or revert
// on false, release the row, and on false show the refusal. True when the edit was stored.
bool commitChecked(const QString& table);

} // namespace mrv
