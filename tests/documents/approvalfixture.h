#pragma once
// The approval and payment memos' tests: the document fixture with a host that also answers the
// payee picker through its kind (the person buffer loaded, the choice read back), a request memo
// stored on the case as the request memos store it, and the value dialog's figures as it stores
// them.
#include "docfixture.h"

#include "documents/approvals/approvals.h"
#include "settings/pickers.h"

namespace mrv::test {

inline const QString kStory =
    QStringLiteral("วัสดุวิทยาศาสตร์และอุปกรณ์ห้องปฏิบัติการเคมีสำหรับนักเรียนชั้นมัธยมศึกษาตอนต้น ระดับการศึกษาขั้นพื้นฐาน");
inline const QString kRequestDirector = QStringLiteral("นายศักดิ์ชัย กาญจนาภิรมย์");

// The pickers whose kinds hand back parts of their own run the kind's steps: the person buffer is
// loaded as the kind loads it, the scripted person chosen into it, and the kind reads it back.
class ApprovalHost : public ScriptedHost {
public:
    std::optional<documents::Picked> pick(const documents::PickerKind& kind,
                                          const documents::Picked& handed) override {
        if (kind.parts.contains(QStringLiteral("rank")) || !kind.load || !kind.chosen)
            return ScriptedHost::pick(kind, handed);
        kind.load(handed);
        handedBuffers << settings::PersonBuffer::text();
        if (people.empty() || !people.front()) {
            if (!people.empty()) people.pop_front();
            return std::nullopt;
        }
        const Person p = *people.front();
        people.pop_front();
        settings::PersonBuffer::load(p.rank, p.name, p.position);
        return kind.chosen();
    }
    QStringList handedBuffers; // dta(45) as each such picker opened
};

class ApprovalTest : public DocumentTest {
protected:
    documents::DocumentModel& openForm(const documents::DocumentDef& def) {
        openHub();
        form = std::make_unique<documents::DocumentModel>(def, cases::caseContext(), approvalHost, prints);
        EXPECT_EQ(form->open(), documents::Outcome::Done);
        return *form;
    }
    documents::Outcome saveForm() { return form->showPage(form->def().savePage()); }

    // The request memo of the case, as f2nob1 stores it.
    void storeRequestMemo() {
        writeCaseFields({{QStringLiteral("nonote"), QStringLiteral("ศธ 04002/123")},
                         {QStringLiteral("d_note"), QDate(2024, 2, 4)},
                         {QStringLiteral("story"), kStory},
                         {QStringLiteral("sum2"), Decimal("12345.50")},
                         {QStringLiteral("w_day"), 30},
                         {QStringLiteral("dayb1"), QDate(2024, 2, 5)},
                         {QStringLiteral("dayb2"), QDate(2024, 2, 6)},
                         {QStringLiteral("dayb3"), QDate(2024, 2, 7)},
                         {QStringLiteral("work1"), QStringLiteral("นางกาญจนา พื้นฐานดี")},
                         {QStringLiteral("dayrubj1"), QDate(2024, 2, 8)}});
        writeSlices({{"nob_addressee", QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว")},
                     {"nob_director_rank", QStringLiteral("ว่าที่ร้อยตรี")},
                     {"nob_director_name", kRequestDirector},
                     {"nob_director_pos1", QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว")},
                     {"nob_director_pos2", QString()},
                     {"nob_officer_rank", QStringLiteral("นาง")},
                     {"nob_officer_name", QStringLiteral("นางปฏิมา ปฏิบัติดี")},
                     {"nob_head_rank", QStringLiteral("นาย")},
                     {"nob_head_name", QStringLiteral("นายศักดิ์ดา ตรวจตรา")},
                     {"nob_extra_rank", QStringLiteral("นาง")},
                     {"nob_extra_pos", QStringLiteral("รองผู้อำนวยการฝ่ายบริหารงานทั่วไป")}});
    }

    // The value dialog's figures as it stores them; the net it stored beside them.
    void storeValueDialog(const char* goods, const char* vat, const char* tax, const char* penalty,
                          const QString& label = {}, const char* net = "0") {
        auto amount = [](const char* a) { return a ? QString::fromLatin1(a).rightJustified(14) : QString(); };
        writeSlices({{"goods_value", amount(goods)}, {"goods_vat", amount(vat)}, {"tax_label", label}});
        writeCaseFields({{QStringLiteral("paseedy"), Decimal(tax)},
                         {QStringLiteral("rub4"), Decimal(penalty)},
                         {QStringLiteral("rub5"), Decimal(net)}});
    }

    ApprovalHost approvalHost;
    std::unique_ptr<documents::DocumentModel> form;
};

} // namespace mrv::test
