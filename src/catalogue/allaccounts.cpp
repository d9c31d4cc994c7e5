/*
 * Runs the card printing as a dialogue in which the hooks ask, print and hide the form.
 * printAllAccounts settles register, headings, scope and preview, then moves the browser's type
 * and kind cursors; Run::printKind takes the codes from wherever they stand, puts them in the
 * session's dta slots and builds the snapshot before composing its pages one by one. Both write to
 * the same Run::result, and a Stopped from printKind ends the loops over kinds and types.
 */
#include "catalogue/allaccounts.h"

#include "catalogue/accountcard.h"
#include "catalogue/messages.h"
#include "catalogue/snapshot.h"
#include "core/session.h"

namespace mrv::catalogue {

namespace {

const QString kTitle = QStringLiteral("เลือกวิธีการพิมพ์บัญชีวัสดุสิ้นเปลืองทั้งหมด");

struct Run {
    Browser& browser;
    const AllAccountsHooks& hooks;
    bool preview = true;
    AllAccountsRun result;

    // Stopped stands for a refused lock as well as for Cancel after a page, so both end the whole
    // run.
    enum class Kind { Printed, NoMovements, Stopped };

    // The pointed kind's cards.
    Kind printKind() {
        Session& s = session();
        s.dta.set(37, browser.types().text(QStringLiteral("idno")));
        s.dta.set(38, browser.kinds().text(QStringLiteral("chanit")));
        switch (buildAccount(SnapshotCaller::Catalogue)) {
        case AccountBuild::NoMovements:
            return Kind::NoMovements;
        case AccountBuild::NotLocked:
            return Kind::Stopped;
        case AccountBuild::Built:
            break;
        }
        // Counted before the first page: Cancel after page 1 of the first kind leaves kinds 1 and
        // pages 1.
        ++result.kinds;
        if (hooks.hideForm) hooks.hideForm(true);
        // The destructor brings the form back on each way out, including the return inside the
        // page loop and an exception.
        struct Show {
            const AllAccountsHooks& h;
            ~Show() {
                if (h.hideForm) h.hideForm(false);
            }
        } show{hooks};
        const int pages = accountPages();
        const CardChoices choices = allAccountsChoices();
        for (int p = 1; p <= pages; ++p) {
            composeAccountPage(p, choices);
            hooks.printComposedPage(preview);
            ++result.pages;
            // The question follows the last page too, so Cancel there returns Stopped and the full
            // run drops the kinds still to come.
            if (hooks.ask(allAccountsGoOn()) != Answer::Ok) return Kind::Stopped;
        }
        return Kind::Printed;
    }
};

} // namespace

Message allAccountsWhich() {
    return {QStringLiteral(
                "        เลือก Yes พิมพ์ทุกประเภท/ชนิด เลือก No=พิมพ์เฉพาะประเภท/ชนิดที่ Pointer ชี้ เลือก Cancel=ยกเลิก"),
            kTitle, Icon::Question, Buttons::YesNoCancel, 3};
}

Message allAccountsPreview() {
    return {QStringLiteral("        เลือก Yes แสดงภาพก่อนพิมพ์/พิมพ์ (แสดงและพิมพ์เรื่อยๆ ทีละหน้า)  เลือก "
                           "No=พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์ (หากปริมาณมาก อาจทำให้เครื่องพิมพ์ผิดพลาด หรือ Error ได้)"),
            kTitle, Icon::Question, Buttons::YesNo, 1};
}

Message allAccountsGoOn() {
    return {QStringLiteral("เลือก Ok ทำงานต่อ เลือก Cancel=หยุดพิมพ์"), QString(), Icon::Question,
            Buttons::OkCancel, 1};
}

AllAccountsRun printAllAccounts(Browser& browser, const AllAccountsHooks& hooks) {
    Run run{browser, hooks};
    if (browser.shown() == Register::Durable) {
        hooks.ask(durableAccountDiscontinued());
        run.result.end = AllAccountsEnd::Refused;
        return run.result;
    }
    hooks.chooseHeadings();
    const Answer which = hooks.ask(allAccountsWhich());
    if (which != Answer::Yes && which != Answer::No) {
        run.result.end = AllAccountsEnd::Cancelled;
        return run.result;
    }
    run.preview = hooks.ask(allAccountsPreview()) == Answer::Yes;

    db::Cursor& types = browser.types();
    db::Cursor& kinds = browser.kinds();
    types.revert();
    kinds.revert();
    Run::Kind last = Run::Kind::Printed;
    if (which == Answer::No) {
        last = run.printKind();
        if (last == Run::Kind::NoMovements) {
            hooks.ask(noMovements());
            run.result.end = AllAccountsEnd::Refused;
        }
    } else {
        for (bool t = types.top(); t; t = types.next()) {
            session().dta.set(35, types.text(QStringLiteral("idno")));
            kinds.setFilter(db::Filter::eq(QStringLiteral("typepd1"), types.text(QStringLiteral("idno"))));
            for (bool k = kinds.top(); k; k = kinds.next()) {
                session().dta.set(36, kinds.text(QStringLiteral("chanit")));
                // NoMovements does not break the loop: such a kind is passed over without a
                // message, and a run in which no kind has movements ends as Done with kinds 0.
                last = run.printKind();
                if (last == Run::Kind::Stopped) break;
            }
            if (last == Run::Kind::Stopped) break;
        }
    }
    if (last == Run::Kind::Stopped) run.result.end = AllAccountsEnd::Stopped;
    // Replaces the kind filter left by the loop; after a stop the type pointer stays on the type
    // reached.
    browser.afterAccount();
    return run.result;
}

} // namespace mrv::catalogue
