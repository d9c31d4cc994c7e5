// The print of all accounts from the catalogue form: the headings chooser first, the questions,
// every page of each kind with movements while the catalogue form hides, and a stop after a page.
#include "catalogue/forms/allaccountsprint.h"
#include "catalogue/forms/ftb104.h"
#include "catalogue/forms/headingspanel.h"
#include "ui/zkclass.h"

#include <QPushButton>

#include "accountforms_fixture.h"

namespace mrv::test {
namespace {

class AllAccountsForm : public AccountFormsTest {};

TEST_F(AllAccountsForm, HeadingsFirstThenEveryPageOfTheKindsWithMovements) {
    auto catalogueForm = open<Form>();
    catalogue::Browser b(catalogue::BrowserMode::Keep, catalogue::Access::Upkeep);
    ASSERT_FALSE(b.typeNumberLeft(2));
    PrintRecorder printed(catalogueForm.get());
    bool chooserFirst = false;
    whenModal<catalogue::ftb104>([&](catalogue::ftb104* h) {
        chooserFirst = messages().empty();
        EXPECT_TRUE(fitsSmallScreen(h));
        keepPicture(h, "ftb104");
        EXPECT_FALSE(h->windowFlags() & Qt::WindowCloseButtonHint);
        enterText(h->headings()->affiliationBox(), "สพม.ขอนแก่น");
        QTest::keyClick(h->okButton(), Qt::Key_Escape);
    });
    // Every kind, straight to the printer, and on after each page.
    s.desktop.messages.answers = {Answer::Yes, Answer::No, Answer::Ok, Answer::Ok, Answer::Ok};
    const catalogue::AllAccountsRun run = catalogue::printAllAccountCards(*catalogueForm, b);
    EXPECT_TRUE(chooserFirst);
    EXPECT_EQ(run.end, catalogue::AllAccountsEnd::Done);
    ASSERT_EQ(printed.jobs.size(), 3u); // paper's two pages, the files' one; the pencils have none
    for (const PrintedJob& j : printed.jobs) {
        EXPECT_EQ(j.layout, "repd103");
        EXPECT_EQ(j.target, PrintTarget::Printer);
        EXPECT_FALSE(j.formVisible);
        EXPECT_EQ(j.dta[8], db::Value("สพม.ขอนแก่น"));
        EXPECT_EQ(j.dta[9], db::Value(kTestSchool));
    }
    EXPECT_EQ(printed.jobs[1].dta[18], db::Value("2/15/2 (2/2565)"));
    EXPECT_EQ(printed.jobs[2].dta[18], db::Value("2/16/1 (1/2565)"));
    EXPECT_TRUE(catalogueForm->isVisible());

    // In preview, stopped after the first page.
    printed.jobs.clear();
    s.desktop.messages.shown.clear();
    whenModal<catalogue::ftb104>([](catalogue::ftb104* h) { h->reject(); });
    s.desktop.messages.answers = {Answer::Yes, Answer::Yes, Answer::Cancel};
    EXPECT_EQ(catalogue::printAllAccountCards(*catalogueForm, b).end, catalogue::AllAccountsEnd::Stopped);
    ASSERT_EQ(printed.jobs.size(), 1u);
    EXPECT_EQ(printed.jobs[0].target, PrintTarget::Preview);
    EXPECT_EQ(s->dta(9),
              db::Value("สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน")); // closing the chooser hands its texts on too
    EXPECT_TRUE(catalogueForm->isVisible());
}

} // namespace
} // namespace mrv::test
