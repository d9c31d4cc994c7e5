// How many characters a box or a grid cell bound to a field takes.
#include "core/fieldtext.h"

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

TEST(TypedWidth, EachKindOfField) {
    using namespace db;
    const struct {
        FieldDef field;
        int width;
    } cases[] = {
        {C(QStringLiteral("note"), 12), 12},     {N(QStringLiteral("idno"), 3), 3},
        {N(QStringLiteral("idno"), 6), 7},                                       // 999,999
        {N(QStringLiteral("price"), 14, 2), 17},                                 // 99,999,999,999.99
        {N(QStringLiteral("rate"), 5, 2), 5},                                    // 99.99
        {D(QStringLiteral("day")), 10},                                          // 05/03/2567
        {L(QStringLiteral("chk")), 1},           {M(QStringLiteral("memo")), 0}, // no limit
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedWidth(c.field), c.width) << c.field.name.toStdString() << c.field.width;
}

} // namespace
} // namespace mrv::test
