// The parameter block and the machine identity string.
#include "core/dta.h"
#include "core/machineid.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace mrv {
namespace {

// Slots are numbered from 1 to 62, so both neighbours of that range, 0 and 63, must throw instead
// of reaching another slot.
TEST(ParameterBlock, StartsFalseWithSlotThirtyBlank) {
    ParameterBlock dta;
    for (int i = 1; i <= 62; ++i) {
        if (i == 30)
            EXPECT_EQ(dta(i), db::Value(QStringLiteral(" ")));
        else
            EXPECT_EQ(dta(i), db::Value(false)) << i;
    }
    // A slot takes a value of another type than its starting false. Reading converts on demand:
    // the Decimal in slot 53 reads as text, and a text that is no number, as in slot 4, reads as
    // zero.
    dta(4) = QStringLiteral("x");
    dta(53) = Decimal("7.5");
    EXPECT_EQ(dta.text(53), QStringLiteral("7.5"));
    EXPECT_EQ(dta.number(4), Decimal(0));
    dta.reset();
    EXPECT_EQ(dta(4), db::Value(false));
    EXPECT_THROW(dta(0), std::out_of_range);
    EXPECT_THROW(dta(63), std::out_of_range);
}

TEST(MachineId, PositionsOfTheIdentityString) {
    QString s = MachineId::build(2, QStringLiteral("server1"), QStringLiteral("D:\\MRV404\\DATA\\"), 7,
                                 QStringLiteral("pc-office"));
    // The fields are fixed in width: 1 + 50 + 50 + 4 + 50 = 155 characters, starting at 0, 1, 51,
    // 101 and 105. Moving one shifts all that follow.
    ASSERT_EQ(s.size(), 155);
    EXPECT_EQ(s.left(1), QStringLiteral("2"));
    EXPECT_EQ(s.mid(1, 50).trimmed(), QStringLiteral("SERVER1"));
    EXPECT_EQ(s.mid(51, 1), QStringLiteral("D"));
    EXPECT_EQ(s.mid(101, 4), QStringLiteral("   7"));
    EXPECT_EQ(s.mid(105).trimmed(), QStringLiteral("PC-OFFICE"));
    MachineId id(s);
    EXPECT_FALSE(id.isServer());
    EXPECT_EQ(id.userRecno(), 7);
    EXPECT_EQ(id.computerName(), QStringLiteral("PC-OFFICE"));
    EXPECT_EQ(id.workstationDataPath(), QStringLiteral("\\\\SERVER1\\D\\MRV404\\DATA\\"));
    // A first character of 1 marks the server, and 1234 fills the four-place number completely.
    EXPECT_TRUE(MachineId(MachineId::build(1, {}, {}, 1234, {})).isServer());
    EXPECT_EQ(computerNameOf(QStringLiteral(" office pc ")), QStringLiteral("OFFICE"));
}

TEST(MachineId, DataPathInCapitalsOnlyWhenAWindowsPath) {
    EXPECT_EQ(
        MachineId(MachineId::build(2, QStringLiteral("server1"), QStringLiteral("d:\\mrv404\\data\\"), 1, {}))
            .workstationDataPath(),
        QStringLiteral("\\\\SERVER1\\D\\MRV404\\DATA\\"));
#ifndef _WIN32
    EXPECT_EQ(MachineId(MachineId::build(1, {}, QStringLiteral("/tmp/Mrv404/DATA/"), 1, {})).dataPath(),
              QStringLiteral("/tmp/Mrv404/DATA/"));
#endif
}

} // namespace
} // namespace mrv
