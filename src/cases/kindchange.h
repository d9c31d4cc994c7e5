#pragma once
// The change of kind fbi105 without its widgets: the kind, character and method of a case without
// lines, corrected in place. Two columns: "เดิม" as stored and "ใหม่" as chosen; only the six kind
// fields are written, under the row's lock, and only while the case still has no lines.
//
// The case chooser opens it on the current master1 row:
//     cases::KindChange change = cases::KindChange::open();
#include "cases/caserow.h"
#include "cases/notice.h"

#include <QString>

#include <optional>

namespace mrv::cases {

QString kindChangeTitle(const QString& yy, qint64 idno);

// The options as the screen numbers them.
enum class KindOption { Purchase = 1, Hire, Donation, Other, Requisition };
QString kindOptionCaption(KindOption k); // "จัดซื้อ", "จัดจ้าง", "รับบริจาค", "อื่นๆ ระบุ", "ใบเบิกพัสดุ"
QString methodOptionCaption(int method); // 1..4, the fourth "อื่นๆ ระบุ"
inline const QString kRepairOption = QStringLiteral("ซ่อมครุภัณฑ์เก่า/จ้างเหมา");
inline const QString kOldColumnTip = QStringLiteral("รายการเดิม แก้ไขไม่ได้");

inline const Notice kLinesAddedMeanwhile{
    QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไขรายการในใบเสร็จ จึงจะเปลี่ยนรหัสใบเสร็จไม่ได้"),
    QStringLiteral("เปลี่ยนรหัสใบเสร็จ ไม่ได้"), Icon::Exclamation};

// One column of the screen.
struct KindColumn {
    KindOption kind = KindOption::Purchase;
    int character = 1;            // 1: new (purchase or hire), 2: repair (hire only)
    int method = 1;               // 1..4
    QString kindText, methodText; // typed for "อื่นๆ ระบุ"; kept while hidden
    bool charactersShown() const { return kind == KindOption::Purchase || kind == KindOption::Hire; }
    bool methodsShown() const { return charactersShown(); }
    bool repairOpen() const { return kind == KindOption::Hire; }
    bool kindTextShown() const { return kind == KindOption::Other; }
    bool methodTextShown() const { return methodsShown() && method == 4; }
    // Option 1's caption: "ซื้อของใหม่" for a purchase, "จ้างทำของใหม่" for a hire.
    QString newCharacterCaption() const;
    friend bool operator==(const KindColumn&, const KindColumn&) = default;
};
// The column of a stored case.
KindColumn columnOf(const CaseRow& c);
// The six fields that a column stores: typebj, dyma, typenewold, bab, n_bab, n_dyma.
db::Assignments kindFields(const KindColumn& k);

enum class KindChangeOutcome { Stored, LinesAdded, LockRefused, EditLocked, Gone };
struct KindChangeResult {
    KindChangeOutcome outcome = KindChangeOutcome::Stored;
    std::optional<Notice> notice;
    // A refused lock keeps the screen open (nothing written, the user may try again or leave).
    bool closes() const { return outcome != KindChangeOutcome::LockRefused; }
};

class KindChange {
public:
    static KindChange open();
    explicit KindChange(const CaseRow& c);

    qint64 idno() const { return idno_; }
    const KindColumn& before() const { return before_; }
    const KindColumn& after() const { return after_; }

    void chooseKind(KindOption k);
    void chooseCharacter(int option);
    void chooseMethod(int option);
    void setKindText(const QString& t) { after_.kindText = t; }
    void setMethodText(const QString& t) { after_.methodText = t; }

    // F12: the choice stored on the session's master1 row.
    KindChangeResult store();

private:
    qint64 idno_ = 0;
    KindColumn before_, after_;
};

} // namespace mrv::cases
