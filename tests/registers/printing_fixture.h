#pragma once
// The registers' year opened for printing: the repository's layouts and fragments in the program
// folder, the Thai fonts, and slice() in the layouts.
#include "cases/reportslices.h"
#include "report/expression.h"

#include "../report/report_support.h"
#include "registers_fixture.h"

namespace mrv::test {

class RegisterPrintingTest : public RegistersTest {
protected:
    void SetUp() override {
        RegistersTest::SetUp();
        open();
        report::testing::installReports(in.program);
        static const bool sliced = [] {
            cases::addSliceFunction(report::FunctionTable::program());
            return true;
        }();
        (void)sliced;
    }
};

} // namespace mrv::test
