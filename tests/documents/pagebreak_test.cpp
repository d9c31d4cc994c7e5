// The one-page documents at the lengths a real school types into the boxes that grow them (a plan and a
// project named in full, the shop's 85-character address, a transferee with its address, a hire's work
// named in a sentence's length): each keeps its one page, clean of every ink
// fault (support/ink.h), its signers, totals and captions with what they belong to.
#include "docfixture.h"

#include "documents/registry.h"
#include "support/inkprints.h"
#include "support/longthai.h"

namespace mrv::test {
namespace {

using cases::Kind;

const QString kPlan = QStringLiteral("แผนงานพื้นฐานด้านการพัฒนาและเสริมสร้างศักยภาพทรัพยากรมนุษย์");
const QString kProject = QStringLiteral("โครงการพัฒนาคุณภาพการจัดการเรียนรู้กลุ่มสาระวิทยาศาสตร์และเทคโนโลยี");
const QString kHireWork = QStringLiteral("ซ่อมแซมหลังคาและรางน้ำอาคารเรียนหลังที่ 2 พร้อมทาสี");
// A secondary school's affiliation, two lines of the attachment's head.
const QString kAffiliation = QStringLiteral("สำนักงานเขตพื้นที่การศึกษามัธยมศึกษาขอนแก่น กระทรวงศึกษาธิการ");

struct RealPrint {
    friend void PrintTo(const RealPrint& p, std::ostream* os) { *os << p.layout; }
    const char* form;
    Kind kind;
    int page;                                            // the form's page the print follows
    std::vector<std::pair<const char*, QString>> fields; // the case as the earlier forms stored it
    std::vector<std::pair<const char*, QString>> boxes;  // what the school types
    const char* layout;
    double bottom;        // the margin its foot keeps, mm
    const char* tag = ""; // told apart from another print of the layout
};

// clang-format off
const RealPrint kPrints[] = {
    {"f2bj4", Kind::Purchase, 0, {}, {{"project", kProject}}, "re2bj4", 20},
    // The table's blank rows give way before its totals and signers move on.
    {"f2bj4", Kind::Purchase, 0, {}, {{"project", kProject}, {"affiliation", kAffiliation}}, "re2bj4", 20,
     "_affiliation"},
    {"f2bj4", Kind::Hire, 0, {}, {{"project", kProject}, {"affiliation", kAffiliation}}, "re2bj4", 20,
     "_affiliation_hire"},
    {"f3_2", Kind::Purchase, 0, {}, {{"plan", kPlan}, {"project", kProject}}, "re3_2", 8},
    {"f4other1", Kind::Purchase, 1, {},
     {{"request_no", QStringLiteral("15/2567")}, {"order_no", QStringLiteral("15/2567")},
      {"payee", ordinary::kShop}, {"payee_id", QStringLiteral("1409900123456")},
      {"payee_tax", QStringLiteral("0403556001234")}, {"payee_address", ordinary::kShopAddress},
      {"assignee", QStringLiteral("ธนาคารกรุงไทย จำกัด (มหาชน) สาขาขอนแก่น")},
      {"assignee_address",
       QStringLiteral("เลขที่ 215 หมู่ที่ 1 ถนนหน้าเมือง ตำบลในเมือง อำเภอเมืองขอนแก่น จังหวัดขอนแก่น 40000")},
      {"corporate_type", QStringLiteral("ค่าซื้อวัสดุสำนักงานและวัสดุคอมพิวเตอร์")}, {"corporate_paid", QStringLiteral("28 พฤศจิกายน 2567")},
      {"corporate_income", QStringLiteral("148,146.00")},
      {"corporate_tax", QStringLiteral("1,481.46")},
      {"tax_words", QStringLiteral("หนึ่งพันสี่ร้อยแปดสิบเอ็ดบาทสี่สิบหกสตางค์")},
      {"total_income", QStringLiteral("148,146.00")}, {"total_tax", QStringLiteral("1,481.46")},
      {"name2", ordinary::kCommittee.at(1)}},
     "reot2", 20},
    {"f2chop", Kind::Hire, 0, {{"story", kHireWork}},
     {{"klang_number", QStringLiteral("15/2567")}, {"officer_name", ordinary::kCommittee.at(2)},
      {"officer_pos", ordinary::kPosition}},
     "re2chop", 20},
};
// clang-format on

class RealLengths : public DocumentTest, public ::testing::WithParamInterface<RealPrint> {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        prints.pdfFolder = tmp.path(); // the model's prints reach the report engine
    }
};

TEST_P(RealLengths, KeepItsOnePage) {
    const RealPrint& p = GetParam();
    start();
    installLayouts();
    ASSERT_TRUE(installSolidEmblem());
    ordinarySchool(false);
    newCaseWithLines(p.kind, ordinary::kLines);
    writeCaseFields(
        {{QStringLiteral("ran"), ordinary::kShop}, {QStringLiteral("add1"), ordinary::kShopAddress}});
    for (const auto& [f, value] : p.fields)
        writeCaseFields({{QString::fromLatin1(f), value}});

    InkPrints ink;
    ink.names = ordinary::names();
    const documents::DocumentDef* def = documents::declaration(QString::fromLatin1(p.form));
    ASSERT_TRUE(def);
    documents::DocumentModel& m = open(*def);
    for (const auto& [box, value] : p.boxes)
        ASSERT_TRUE(m.set(QString::fromLatin1(box), value)) << box;
    const documents::Outcome saved = saveAll(); // a form that stores none of these boxes saves nothing
    ASSERT_TRUE(saved == documents::Outcome::Done || saved == documents::Outcome::Nothing);
    m.showPage(p.page);
    m.print(PrintTarget::Preview);
    const QString layout = QString::fromLatin1(p.layout);
    ASSERT_FALSE(ink.prints.empty()) << p.layout << " was not printed";
    for (const auto& print : ink.prints) {
        if (print.layout == layout) {
            EXPECT_EQ(print.document.pages.size(), 1u) << p.layout;
        }
    }
    ink.expectClean(layout, {.right = 20, .bottom = p.bottom});
}

INSTANTIATE_TEST_SUITE_P(Documents, RealLengths, ::testing::ValuesIn(kPrints),
                         [](const ::testing::TestParamInfo<RealPrint>& i) {
                             return std::string(i.param.layout) + i.param.tag;
                         });

} // namespace
} // namespace mrv::test
