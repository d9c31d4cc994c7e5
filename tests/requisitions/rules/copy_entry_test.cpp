// The copy of an old requisition, and what the barcode entry makes of a scanned code.
#include "requisition_fixture.h"

#include "requisitions/copy.h"
#include "requisitions/entry.h"

#include "cases/slices.h"

namespace mrv::test {
namespace {

class RequisitionCopyTest : public RequisitionYearTest {};

TEST_F(RequisitionCopyTest, ACutModelGivesAnUncutCopyWithItsLinesAppendedAndItsCutSettingsKept) {
    // The copy's id is taken to be the model's plus one, so this requisition has to stay the one
    // and only row of master1 until the copy is made.
    const qint64 model = addRequisition();
    start();
    addLines(model, {kPaper, kPen, kSoap});
    // Row 2 is the pen line. Quantities of 7 and 4, which differ from each other, let the check on
    // row 6 tell a copied line from a fresh one and unitout from unit.
    table(data::master3())->write(2, {{"unitout", Decimal(7)}, {"unit", Decimal(4)}});
    // The model is cut first so that its row has trantabian set. A copy that took the row over
    // whole would then come out as cut, which the field check below would catch.
    ASSERT_EQ(cutRequisition(model), requisitions::CutOutcome::Cut);
    // A free row before the end: the copy does not take it.
    const qint64 spare = table(data::master3())->append({{"del", "*"}});
    // The spare is row 4, behind the model's three lines. It carries both the "*" in del and the
    // deletion mark, and it must still be there as "-" in the layout afterwards, with the copied
    // lines at rows 5 to 7.
    table(data::master3())->setDeleted(spare, true);
    // Read after the cut and before the copy. The row serves twice: as the expected value of the
    // copy's unchanged fields, and at the end as proof that copying did not write to the model.
    const std::vector<db::Value> modelRow = table(data::master1())->readRow(model);

    requisitions::RequisitionCopy copy = requisitions::RequisitionCopy::open();
    ASSERT_TRUE(copy.hasModel());
    EXPECT_EQ(copy.refresh().modelId, model);
    EXPECT_EQ(copy.model().expectedId, model + 1);
    EXPECT_EQ(copy.model().state.text, requisitions::stateLine(true).text);
    EXPECT_EQ(copy.model().pointed.kindName, kPaper.text);
    const cases::CopyResult r = copy.copy();
    ASSERT_EQ(r.outcome, cases::CopyOutcome::Copied);
    const qint64 id = model + 1;
    EXPECT_EQ(r.id, id);
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_EQ(r.notices.back(), requisitions::notices::copied());

    // The case row: every field of the model but the id, the barcode and the cut state.
    const db::TableDef& def = data::master1();
    const std::vector<db::Value> row = table(def)->readRow(id);
    // The fields in which the copy must differ from the model, with their full expected values.
    // The barcode is the new id padded with zeros to six digits, so id 2 gives 000002.
    const std::map<QString, db::Value> renewed = {{"idno", db::Value(Decimal(id))},
                                                  {"bar1", db::Value(QStringLiteral("000002"))},
                                                  {"trantabian", db::Value(false)},
                                                  {"edit_log", db::Value(true)},
                                                  {"chayngob", db::Value(Decimal(2))}};
    // The loop goes over the table's definition instead of a list of names, so a field added to
    // master1 later is expected to be copied unless it is entered in renewed.
    for (int f = 0; f < def.fieldCount(); ++f) {
        const QString name = def.field(f).name;
        if (auto it = renewed.find(name); it != renewed.end()) {
            const db::Value& got = row[size_t(f)];
            // Text may come back padded to the width of its field, so trailing blanks are cut off
            // before comparing. Numbers, dates and logical values are compared as they are.
            EXPECT_EQ(got.isText() ? db::Value(db::rtrimmed(got.toText())) : got, it->second)
                << name.toStdString();
        } else {
            EXPECT_EQ(row[size_t(f)], modelRow[size_t(f)]) << name.toStdString();
        }
    }
    // The copy has id 2 but still carries the model's id in idcode, and the same holds for its
    // lines, as row 6 shows below.
    EXPECT_EQ(number(def, id, "idcode"), Decimal(model)); // the cut rewrites it
    EXPECT_EQ(number(def, id, "orderberg"), Decimal(3));
    // The address row has to move on to the copy's id, here 2.
    EXPECT_EQ(number(data::address(), 1, "nomaster"), Decimal(id));
    // Its lines after every row, with the model's numbers, texts, codes and quantities.
    EXPECT_EQ(layout(), (std::vector<std::string>{"1/1 กระดาษถ่ายเอกสาร", "1/2 ปากกาลูกลื่น", "1/3 สบู่เหลว", "-",
                                                  "2/1 กระดาษถ่ายเอกสาร", "2/2 ปากกาลูกลื่น", "2/3 สบู่เหลว"}));
    // Row 6 is the copy of the model's row 2: three model lines and the spare fill rows 1 to 4, so
    // the second copied line lands on 4 + 2.
    EXPECT_EQ(number(data::master3(), 6, "unitout"), Decimal(7));
    EXPECT_EQ(number(data::master3(), 6, "unit"), Decimal(4));
    EXPECT_EQ(number(data::master3(), 6, "idcode"), Decimal(model));
    // master1 stands on the copy, nothing filtered; the model is as it was.
    EXPECT_EQ(master1().recno(), id);
    EXPECT_TRUE(master1().filter().isEmpty());
    EXPECT_TRUE(master3().filter().isEmpty());
    EXPECT_EQ(table(def)->readRow(model), modelRow);
}

TEST_F(RequisitionCopyTest, ThePickerChoosesAModelOrPutsBackTheOneShown) {
    for (int i = 0; i < 3; ++i)
        addRequisition();
    start();
    requisitions::RequisitionCopy copy = requisitions::RequisitionCopy::open();
    EXPECT_EQ(copy.refresh().modelId, 1);
    {
        requisitions::ModelPicker picker = requisitions::ModelPicker::open();
        // Moving to the last requisition leaves the picker on 3. If cancel did not put the former
        // one back, the refresh below would show 3 instead of 1.
        picker.last();
        picker.cancel();
    }
    EXPECT_EQ(copy.refresh().modelId, 1);
    {
        requisitions::ModelPicker picker = requisitions::ModelPicker::open();
        picker.choose(3);
    }
    // The copy and the picker are not handed to each other. The choice reaches the copy through
    // the session they share, and refresh is what picks it up.
    EXPECT_EQ(copy.refresh().modelId, 3);
    EXPECT_EQ(s->dta.number(slot::kCaseId), Decimal(3));
}

TEST_F(RequisitionCopyTest, AYearWithoutRequisitionsHasNoModel) {
    start();
    requisitions::RequisitionCopy copy = requisitions::RequisitionCopy::open();
    EXPECT_FALSE(copy.hasModel());
    // Model id 0 stands for no model, since the ids of requisitions begin at 1.
    EXPECT_EQ(copy.refresh().modelId, 0);
    copy.cancel();
    EXPECT_TRUE(master1().filter().isEmpty());
}

class ScanTest : public RequisitionYearTest {};

TEST_F(ScanTest, ACodeIsAKindsBarcodeFirstThenAGoodsItems) {
    // The last part of this test changes the stored row of this requisition, and a goods code can
    // be resolved before that because the row is still as the session knows it.
    const qint64 id = addRequisition();
    start();
    // A goods item whose own barcode is also the soap kind's: the kind wins.
    table(data::sinka())
        ->append({{"bar1", "1000020000001"}, {"bar2", "1000010000001"}, {"n_sinka", "ไม่ใช่"}, {"unit", "x"}});
    standOn(id);
    using requisitions::ScanResult;
    // An item is expected just where the scan finds one, and a message just where it is refused. A
    // blank entry and the closing "0" have neither, so both must pass silently.
    struct Case {
        QString typed;
        ScanResult result;
        std::optional<requisitions::LineItem> item;
        std::optional<Message> message;
    };
    // The soap code is found in both tables, and the result must be the kind's own text, not the
    // goods item's. The pen code is found among the goods alone: its result has a type and kind
    // for the account, but the name and unit of the item itself.
    const std::vector<Case> cases = {
        {QStringLiteral(""), ScanResult::Blank, {}, {}},
        {QStringLiteral("0"), ScanResult::End, {}, {}},
        {QStringLiteral("1000020000001"), ScanResult::Item, kSoap, {}},
        {QStringLiteral("8850001000017"),
         ScanResult::Item,
         requisitions::LineItem{QStringLiteral("00001"), QStringLiteral("0000002"),
                                QStringLiteral("ปากกาน้ำเงิน ตราม้า").leftJustified(50, u' '),
                                QStringLiteral("แท่ง").leftJustified(10, u' ')},
         {}},
        {QStringLiteral("8850002000014"),
         ScanResult::NotConsumable,
         {},
         requisitions::notices::scanNotConsumable()},
        // "0" with more after it is a code; a short code matches nothing stored full.
        {QStringLiteral("01"), ScanResult::NotFound, {}, requisitions::notices::scanNotFound()},
        {QStringLiteral("100001"), ScanResult::NotFound, {}, requisitions::notices::scanNotFound()},
    };
    for (const Case& c : cases) {
        // Emptied before the scan, so that the count below is of this code's messages and not of
        // those left by the codes before it.
        s.desktop.messages.shown.clear();
        const requisitions::Scanned got = requisitions::resolveScan(c.typed);
        EXPECT_EQ(got.result, c.result) << c.typed.toStdString();
        if (c.item) {
            EXPECT_EQ(got.item.type, c.item->type) << c.typed.toStdString();
            EXPECT_EQ(got.item.kind, c.item->kind) << c.typed.toStdString();
            // Name and unit are compared without their padding, because the expected items and the
            // found ones need not be filled up to the same width.
            EXPECT_EQ(got.item.text.trimmed(), c.item->text.trimmed()) << c.typed.toStdString();
            EXPECT_EQ(got.item.unit.trimmed(), c.item->unit.trimmed()) << c.typed.toStdString();
        }
        EXPECT_EQ(s.desktop.messages.shown.size(), c.message ? 1u : 0u) << c.typed.toStdString();
        if (c.message) {
            EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.text = c.message->text, .icon = Icon::Stop}));
        }
    }
    // A code that is no kind's by its first digit has the requisition checked first.
    table(data::master1())->write(id, {{"orderline", 5}});
    // The same code gave an item in the loop above. Since then orderline was written straight to
    // the table, past the session, so the stored row no longer agrees with what the session holds
    // and the scan stops before the goods lookup.
    EXPECT_EQ(requisitions::resolveScan(QStringLiteral("8850001000017")).result, ScanResult::Changed);
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(), {.text = requisitions::notices::requisitionChanged().text}));
}

} // namespace
} // namespace mrv::test
