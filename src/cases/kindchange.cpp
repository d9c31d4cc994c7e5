/*
 * Holds a case's kind fields as numbered screen options and turns them back into stored fields.
 * columnOf reads the row into before_, after_ starts as its copy and takes the choices, and store
 * passes after_ through kindFields to the case writer. The options count from 1 through
 * kKindsOffered and kMethods, so reordering either array changes what a number stores.
 */
#include "cases/kindchange.h"

#include "cases/casewriter.h"
#include "cases/kindfilter.h"
#include "core/session.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/scopedlock.h"

#include <algorithm>

namespace mrv::cases {

namespace {

db::Cursor& master1() {
    return session().work()[QStringLiteral("master1")];
}

// The option is the position plus one: Donation at index 2 gives option 3. A kind that is not
// offered falls back to Purchase.
KindOption optionOf(Kind k) {
    for (size_t i = 0; i < kKindsOffered.size(); ++i)
        if (kKindsOffered[i] == k) return KindOption(i + 1);
    return KindOption::Purchase;
}

Kind kindOf(KindOption k) {
    return kKindsOffered[size_t(k) - 1];
}

constexpr Method kMethods[] = {Method::General, Method::Selection, Method::Specific, Method::Other};

} // namespace

QString kindChangeTitle(const QString& yy, qint64 idno) {
    return QStringLiteral("[ ปีงบประมาณ ") + yy +
           QStringLiteral(" ] เปลี่ยนรหัสใบเสร็จ/ใบเบิกพัสดุ รหัสใบเสร็จ/ใบเบิกพัสดุเดิม ") + QString::number(idno);
}

QString kindOptionCaption(KindOption k) {
    switch (k) {
    case KindOption::Purchase:
        return QStringLiteral("จัดซื้อ");
    case KindOption::Hire:
        return QStringLiteral("จัดจ้าง");
    case KindOption::Donation:
        return QStringLiteral("รับบริจาค");
    case KindOption::Other:
        return QStringLiteral("อื่นๆ ระบุ");
    case KindOption::Requisition:
        break;
    }
    return QStringLiteral("ใบเบิกพัสดุ");
}

QString methodOptionCaption(int method) {
    if (method == 4) return QStringLiteral("อื่นๆ ระบุ");
    return method >= 1 && method <= 3 ? methodText(kMethods[method - 1]) : QString();
}

QString KindColumn::newCharacterCaption() const {
    return kind == KindOption::Hire ? kCharacterMakeNew : kCharacterNew;
}

KindColumn columnOf(const CaseRow& c) {
    KindColumn k;
    if (std::optional<Kind> kind = c.kind()) k.kind = optionOf(*kind);
    if (k.charactersShown()) {
        // For a hire, any stored text that does not match make-new is taken as repair; a purchase
        // keeps character 1.
        if (k.kind == KindOption::Hire && !sameCode(c.typenewold(), kCharacterMakeNew, kCharacterWidth))
            k.character = 2;
        if (std::optional<Method> m = methodOfText(c.bab())) k.method = int(*m) + 1;
        if (k.method == 4) k.methodText = db::rtrimmed(c.n_bab());
    }
    if (k.kind == KindOption::Other) k.kindText = db::rtrimmed(c.n_dyma());
    return k;
}

db::Assignments kindFields(const KindColumn& k) {
    const QString blank;
    const Kind kind = kindOf(k.kind);
    // Fields that do not suit the kind stay empty here but are still returned, so moving a case
    // out of procurement clears its old character and method texts.
    QString character, bab, nBab, nDyma;
    if (isProcurement(kind)) {
        character = kind == Kind::Purchase ? kCharacterNew
                                           : (k.character == 2 ? kCharacterRepair : kCharacterMakeNew);
        // Clamped before indexing: 0 reads the first entry and 9 the last, so no number reaches
        // outside the array.
        bab = methodText(kMethods[std::clamp(k.method, 1, 4) - 1]);
        if (k.method == 4) nBab = k.methodText;
    }
    if (kind == Kind::Other) nDyma = k.kindText;
    return {{QStringLiteral("typebj"), kindText(kind)},
            {QStringLiteral("dyma"), int(kind)},
            {QStringLiteral("typenewold"), character},
            {QStringLiteral("bab"), bab},
            {QStringLiteral("n_bab"), nBab},
            {QStringLiteral("n_dyma"), nDyma}};
}

KindChange KindChange::open() {
    return KindChange(CaseRow::of(master1()));
}

// after_ can copy before_ because before_ is declared first and is therefore initialised first.
KindChange::KindChange(const CaseRow& c) : idno_(c.idno()), before_(columnOf(c)), after_(before_) {}

// Repair belongs to a hire only, so each choice of kind goes back to character 1. A repair hire by
// method 3 turned into a purchase keeps method 3; turned into a donation it falls to method 1.
void KindChange::chooseKind(KindOption k) {
    after_.kind = k;
    if (k == KindOption::Purchase || k == KindOption::Hire) {
        after_.character = 1;
        return; // the method stays as chosen
    }
    after_.character = 1;
    after_.method = 1;
}

void KindChange::chooseCharacter(int option) {
    if (option == 1 || (option == 2 && after_.repairOpen())) after_.character = option;
}

void KindChange::chooseMethod(int option) {
    if (after_.methodsShown() && option >= 1 && option <= 4) after_.method = option;
}

KindChangeResult KindChange::store() {
    db::Cursor& c = master1();
    if (c.eof()) return {KindChangeOutcome::Gone, notices::kCaseGone};
    const db::LockSet lock(c.table().database(), {{&c.table(), c.recno()}});
    if (!lock) return {KindChangeOutcome::LockRefused, notices::kLockRefused};
    // Read again under the lock, since lines may have been added after the screen opened. The lock
    // lasts until the return, so it covers both this check and the write.
    const std::optional<CaseRow> stored = CaseRow::stored(c.table(), c.recno());
    if (!stored) return {KindChangeOutcome::Gone, notices::kCaseGone};
    if (stored->orderline() != 0) return {KindChangeOutcome::LinesAdded, kLinesAddedMeanwhile};
    CaseWrite w;
    w.fields = kindFields(after_);
    const WriteResult r = writeCase(c, w);
    switch (r.outcome) {
    case WriteOutcome::Saved:
        return {};
    case WriteOutcome::EditLocked:
        return {KindChangeOutcome::EditLocked, r.notice};
    case WriteOutcome::LockRefused:
        return {KindChangeOutcome::LockRefused, r.notice};
    default:
        return {KindChangeOutcome::Gone, r.notice};
    }
}

} // namespace mrv::cases
