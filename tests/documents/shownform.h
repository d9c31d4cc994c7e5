#pragma once
// A document form opened from the case hub the way the program opens it, shown and active, for the
// tests that read its screens as the user meets them.
#include "docfixture.h"

#include "core/formregistry.h"
#include "documents/forms/documentform.h"
#include "documents/forms/formhost.h"
#include "documents/forms/register.h"

#include <QApplication>
#include <QTest>

#include <memory>

#include "support/formdriving.h"

namespace mrv::test {

class ShownFormTest : public DocumentTest {
protected:
    void TearDown() override {
        form.reset();
        DocumentTest::TearDown();
    }
    // The hub has opened the case master1 stands on; the form shown and active.
    documents::DocumentForm& show(const documents::DocumentDef& def) {
        documents::registerFamilyWidgets(formRegistry()); // as the program does at start
        openHub();
        form = std::make_unique<documents::DocumentForm>(def, cases::caseContext(), host, prints);
        EXPECT_TRUE(form->opened());
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();
        return *form;
    }

    documents::FormHost host;
    std::unique_ptr<documents::DocumentForm> form;
};

} // namespace mrv::test
