#pragma once
// The posting settings form fbi109 without its widgets: the settings it opens with, the texts it
// shows, and the two line edits it stores at once (issue quantity and useful life), each under the
// line's row lock and its write check. Opening writes nothing.
#include "posting/post.h"

#include "cases/caserow.h"
#include "core/services.h"
#include "db/cursor.h"

#include <QString>

#include <optional>

namespace mrv::posting {

// "[ ปีงบประมาณ 63 ] ตั้งค่าโอน และบันทึกโอนลงทะเบียน รหัสใบเสร็จ 45"
QString postingTitle(const QString& yy, qint64 caseId);
// "[ ปีงบประมาณ 63 ] ถอนการลงทะเบียน รหัสใบเสร็จ 45"
QString withdrawalTitle(const QString& yy, qint64 caseId);

// The procurement method's number from its stored text (0 for none of the four).
int methodNumber(const QString& bab);

// The first rows of the personnel and the departments, the defaults of a case that has none.
struct FirstRows {
    qint64 personId = 0;
    QString rank, name, position;
    qint64 departmentId = 0;
    QString departmentName;
};
// From the session's namebu and kgroup, in record order.
FirstRows sessionFirstRows();

// The settings the form opens with, from the case, the first rows and the year's abbreviation. The
// charge starts as the opening charge says (charge.h), with the initial split.
PostingInput openingInput(const cases::CaseRow& c, const FirstRows& first, const QString& abbreviation);

// A line edit's end: stored, put back (the message shown when there is one), or refused because
// another machine changed the row meanwhile.
enum class EditOutcome { Stored, Discarded, Refused, Conflict };
struct EditResult {
    EditOutcome outcome = EditOutcome::Discarded;
    std::optional<Message> message;
};

// The issue quantity typed into the current line of `master2` (buffered), stored only on a
// consumable line and when 0 or more.
EditResult editIssueQuantity(db::Cursor& master2, const Decimal& typed);
// The useful life typed into the current line (two characters), normalised; land always " 0".
// `vatGrid`: the grid with VAT-inclusive prices, whose refusal is worded a little differently.
EditResult editLife(db::Cursor& master2, const QString& typed, bool vatGrid);
// A note typed into the current line of a posted receipt (the withdrawal form).
EditResult editNote(db::Cursor& master2, const QString& typed);

namespace notices {
Message lineChanged();
Message issueOnExplanation();
Message issueOnRepair();
Message issueNegative();
Message issueOnDurable();
Message lifeOnConsumable(bool vatGrid);
Message landNotDepreciated();
} // namespace notices

} // namespace mrv::posting
