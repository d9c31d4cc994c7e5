#pragma once
// A session on a small installation for the menu, toolbar and about-box tests, with the program's
// hooks and the menu's forms put back as the test found them, and gates that a test scripts: each
// gate, the year choice and each entry's form is logged with what was open when it ran.
#include "core/apphooks.h"
#include "core/dispatcher.h"
#include "core/formregistry.h"
#include "core/session.h"
#include "core/workdata.h"
#include "db/database.h"
#include "ui/toolbar.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/yearfixture.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {

// The hooks and the registry are the program's globals: each test starts from none and leaves them
// as they were.
class MenuGlobalsScope {
public:
    MenuGlobalsScope() : hooks_(appHooks()), registry_(formRegistry()) {
        appHooks() = {};
        appHooks().quit = [this] { ++quits; };
        formRegistry().clear();
    }
    ~MenuGlobalsScope() {
        setToolbarWindow(nullptr);
        appHooks() = hooks_;
        formRegistry() = registry_;
    }
    int quits = 0;

private:
    AppHooks hooks_;
    FormRegistry registry_;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {65});
    }
    void TearDown() override {
        setToolbarWindow(nullptr);
        session.reset();
    }

    // This process as machine n (1 the server, 2.. workstations made with addMachine).
    Session& start(int machine = 1) {
        session.emplace();
        Session& s = **session;
        startSession(s, in, machine);
        s.hooks.enableToolbar = [this](bool on) { toolbarCalls.push_back(on); };
        s.hooks.newBackground = [this] { ++backgrounds; };
        return s;
    }
    Session& s() { return **session; }
    ScriptedDesktop& desktop() { return session->desktop; }

    // What is open: the menu tables (usedata), the year's tables (the year chooser), and the dta
    // flags that some entries set for their forms.
    QString where() {
        QString w;
        if (s().work().isOpen(QStringLiteral("login"))) w += QStringLiteral(" +menu");
        if (s().work().isOpen(QStringLiteral("master1"))) w += QStringLiteral("+year");
        for (int slot : {5, 49, 52, 56})
            if (s().dta(slot).kind() == db::Value::Kind::Number && s().dta(slot).toNumber() == Decimal(1))
                w += QStringLiteral(" dta%1").arg(slot);
        return w;
    }
    bool nothingOpen() {
        if (!s().work().aliases().empty()) return false;
        for (int yy = 60; yy <= 99; ++yy)
            if (s().database()->isAttached(db::Folder::Year, yy)) return false;
        return true;
    }

    // Gates that log themselves and pass, but for the gate call numbered refuseAt (from 0).
    void scriptGates() {
        AppHooks& h = appHooks();
        h.fmenupa = [this] { return gate(QStringLiteral("rights %1").arg(s().sele_menu)); };
        h.fopass = [this] { return gate(QStringLiteral("fopass")); };
        h.fchkclo = [this] { return gate(QStringLiteral("fchkclo")); };
        h.chooseYear = [this] {
            if (!gate(QStringLiteral("year ") + s().name_menu)) return false;
            openYear(QStringLiteral("65"));
            return true;
        };
    }
    bool gate(const QString& name) {
        events << name + where();
        return gateCalls++ != refuseAt;
    }
    // Every code gets a form that logs itself.
    void scriptForms(const std::vector<int>& codes) {
        for (int code : codes)
            formRegistry().set(menuFormName(code), [this] { events << QStringLiteral("form") + where(); });
    }
    void resetLog() {
        events.clear();
        gateCalls = 0;
        refuseAt = -1;
        toolbarCalls.clear();
        backgrounds = 0;
        desktop().messages.shown.clear();
        for (int slot : {5, 49, 52, 56})
            s().dta(slot) = false;
    }

    QTemporaryDir tmp;
    Installation in;
    MenuGlobalsScope globals;
    std::optional<TestSession> session;
    QStringList events;
    int gateCalls = 0;
    int refuseAt = -1;
    std::vector<bool> toolbarCalls;
    int backgrounds = 0;
};

} // namespace mrv::test
