// The layouts' expression language.
#include "report/datasource.h"
#include "report/expression.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using db::Value;

// Reads a MemoryDataSource, with the index of a repeat as `k`.
class Context : public EvalContext {
public:
    // Keeps a reference, so the data source has to outlive the context.
    explicit Context(MemoryDataSource& d) : data(d) {}
    std::optional<Value> field(const QString& t, const QString& n) override { return data.field(t, n); }
    // `k` is fixed at 3 and is looked at before the variables, so line(k) reads prtemp1.ln3. An
    // empty result means the name is unknown, which the evaluator reports as a fault.
    std::optional<Value> name(const QString& id) override {
        if (id == u"k") return Value(Decimal(3));
        return data.variable(id);
    }
    Value dta(int slot) override { return data.dta(slot); }
    MemoryDataSource& data;
};

// Gives the expressions a small set of data whose lengths and values the tables below rely on, and
// runs them through parse and evaluate. Both steps report faults as ExpressionError, so a test
// that must tell them apart calls parse by itself.
class Expressions : public ::testing::Test {
protected:
    void SetUp() override {
        data.setVariable(QStringLiteral("school"), QStringLiteral("โรงเรียนบ้านหนองบัว"));
        data.setVariable(QStringLiteral("y_sele"), QStringLiteral("67"));
        // cr1 is 10 characters padded with blanks to 20, as a fixed-width field would be. "=" and
        // "==" differ on it, and len() gives 20.
        data.setRow(QStringLiteral("master1"),
                    {{QStringLiteral("cr1"), QStringLiteral("ศธ 04002/7          ")},
                     {QStringLiteral("totalsum"), Decimal("1250.75")},
                     {QStringLiteral("dday"), QDate(2023, 10, 1)},
                     {QStringLiteral("trantabian"), true}});
        // ln5 is a line with fixed columns: 4 blanks, "7" and a word of 4 characters make 9, and
        // 46 blanks bring it to 55. The amount thus starts at column 56 and takes 14, which is
        // what the substr and cut cases ask for.
        data.setRow(QStringLiteral("prtemp1"),
                    {{QStringLiteral("ln5"),
                      QStringLiteral("    7สมุด") + QString(46, u' ') + QStringLiteral("      1,234.50")},
                     {QStringLiteral("ln3"), QStringLiteral("three")}});
        // The second digit is 0, yet flag(2) is true in the table below, since no print is
        // running.
        data.setDta(6, QStringLiteral("1011"));
        data.setDta(14, Decimal("100"));
        data.setDta(20, QDate(2024, 1, 1));
    }
    Value eval(const QString& text) {
        Context c(data);
        return Expression::parse(text).evaluate(c);
    }
    // Gives the message of the fault, whether it came from parsing or from evaluating. Without a
    // fault the result is empty, and the searches in the message then fail.
    QString error(const QString& text) {
        try {
            Context c(data);
            Expression::parse(text).evaluate(c);
        } catch (const ExpressionError& e) {
            return e.message();
        }
        return {};
    }
    MemoryDataSource data;
};

TEST_F(Expressions, EvaluateToTheirValues) {
    struct Case {
        const char* expr;
        Value expected;
    };
    const Case cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"10 / 4", Decimal("2.5")},
        {"-dta(14) + 0.25", Decimal("-99.75")},
        {"'ab' + \"cd\"", "abcd"},
        {"master1.cr1", "ศธ 04002/7          "},
        {"MASTER1.CR1 = 'ศธ 04002/7'", true}, // "=" ignores the padding
        {"master1.cr1 == 'ศธ 04002/7'", false},
        {"master1.totalsum > 1000 and not master1.trantabian", false},
        {"master1.totalsum >= 1250.75 .and. .t.", true},
        {"1 <> 2 or 1 # 1", true},
        {"master1.dday < dta(20)", true},
        {"school + ' ปีงบประมาณ 25' + y_sele", "โรงเรียนบ้านหนองบัว ปีงบประมาณ 2567"},
        {"iif(dta(14) = 100, 'ครบ', dta(99999))", "ครบ"}, // the branch not taken is not evaluated
        {"substr(prtemp1.ln5, 5, 5)", "7สมุด"},
        {"substr(prtemp1.ln5, 56, 14)", "      1,234.50"},
        {"cut(line(5), 1, 5)", "7"},
        {"val(cut(line(5), 56, 14)) * 2", Decimal("2469")},
        {"val('  -12.5x')", Decimal("-12.5")},
        {"val('abc')", 0},
        {"line(k)", "three"},
        {"left('กขค', 2) + right('กขค', 1)", "กขค"},
        {"alltrim('  a  ') + trim(' b  ') + ltrim('  c')", "a bc"},
        {"len(master1.cr1)", 20},
        {"padl('7', 5) + padr('x', 3, '.')", "    7x.."},
        {"replicate('.', 3) + space(2)", "...  "},
        {"at('04002', master1.cr1)", 4},
        {"empty(dta(30)) and empty(dta(1)) and not empty(master1.cr1)", true},
        {"str(7, 5, 2)", " 7.00"},
        {"round(2.345, 2)", Decimal("2.35")},
        {"day(master1.dday) + month(master1.dday)", 11},
        {"formnum(master1.totalsum * 1000)", "1,250,750.00"},
        {"'(' + tmon(master1.totalsum) + ')'", "(หนึ่งพันสองร้อยห้าสิบบาทเจ็ดสิบห้าสตางค์)"},
        {"datetocw(master1.dday)", "อา 1 ตุลาคม 2566"},
        {"daytoc(master1.dday) + ' ' + monthtoc(master1.dday) + ' ' + yeartoc(master1.dday)", "1 ตุลาคม 2566"},
        {"day_ngob(master1.dday)", "2567"},
        {"flag(2) or flag(9)", true}, // outside a print every element prints
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        // The text after << is built only when the comparison fails, so a passing case is
        // evaluated once.
        EXPECT_EQ(eval(QString::fromUtf8(c.expr)), c.expected)
            << eval(QString::fromUtf8(c.expr)).debugString().toStdString();
    }
}

TEST_F(Expressions, FaultsAreReportedWithTheExpression) {
    struct Case {
        const char* expr;
        const char* contains;
    };
    // Some of these fail in parsing, such as "1 +", others only with data, such as dta(14) - 100,
    // which is 0 as a divisor. None of the password names is set in the data, yet their message
    // speaks of the password and not of an unknown name.
    const Case cases[] = {
        {"1 +", "ไวยากรณ์ผิด"},
        {"(1 + 2", "ต้องมี )"},
        {"'open", "ไม่มีเครื่องหมายปิด"},
        {"1 2", "ส่วนเกิน"},
        {"foo(1)", "ไม่รู้จักฟังก์ชัน foo"},
        {"substr('a')", "ฟังก์ชัน substr ต้องมีอาร์กิวเมนต์ 2 ถึง 3 ตัว"},
        {"master1.nosuch", "ไม่พบฟิลด์ master1.nosuch"},
        {"nosuch", "ไม่รู้จักชื่อ nosuch"},
        {"'a' + 1", "ใช้ + กับข้อความและตัวเลขไม่ได้"},
        {"1 / (dta(14) - 100)", "หารด้วยศูนย์"},
        {"iif(1, 2, 3)", "เงื่อนไขต้องเป็นค่าตรรกะ"},
        {"dta(63)", "dta"},
        {"substr(dta(14), 1, 2)", "substr: ต้องเป็นข้อความ"},
        {"space(100000)", "space"},
        {"datetocw('1/1/2567')", "datetocw: ต้องเป็นวันที่"},
        {"page()", "ระหว่างพิมพ์"},
        {"pages()", "ระหว่างพิมพ์"},
        {"password", "รหัสผ่าน"},
        {"kaddress.adminpass", "รหัสผ่าน"},
        {"login.cpassword", "รหัสผ่าน"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        const QString message = error(QString::fromUtf8(c.expr));
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.contains))) << message.toStdString();
        // The message also quotes the whole expression, so that the faulty item can be found in a
        // layout.
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.expr))) << message.toStdString();
    }
}

// A long chain of operators is refused when parsed, not run into the stack; one of a sensible length
// still evaluates.
TEST_F(Expressions, LongOperatorChainsAreBounded) {
    // Joins the terms with the operator: 3 terms and "+" give "1+1+1". Word operators bring their
    // own blanks, as "1and1" would not read as three parts.
    auto chain = [](int terms, const char* op) {
        QStringList parts(terms, QStringLiteral("1"));
        return parts.join(QLatin1String(op));
    };
    EXPECT_EQ(eval(chain(500, "+")).toNumber(), Decimal(500));
    // Operators of different precedence are tried, so a bound on just one of them would not pass.
    // Only parse is called: the refusal must come before a value is computed.
    for (const char* op : {"+", "*", " and ", " .or. "}) {
        SCOPED_TRACE(op);
        EXPECT_THROW(Expression::parse(chain(300000, op)), ExpressionError);
    }
    // Signs in front of a single number nest instead of forming a chain, so they need a bound as
    // well.
    EXPECT_THROW(Expression::parse(QString(300000, QLatin1Char('-')) + QStringLiteral("1")), ExpressionError);
}

TEST_F(Expressions, UnknownFunctionsAndArityAreCaughtWhenParsed) {
    // A layout is checked as it loads, before any data is there.
    EXPECT_THROW(Expression::parse(QStringLiteral("iif(true, 1)")), ExpressionError);
    // tmon takes one argument, so the count is refused even though both arguments are valid.
    EXPECT_THROW(Expression::parse(QStringLiteral("tmon(1, 2)")), ExpressionError);
    EXPECT_THROW(Expression::parse(QStringLiteral("system('ls')")), ExpressionError);
    // Fields and names depend on the data, so parsing lets them through. The same names are faults
    // once they are evaluated.
    EXPECT_NO_THROW(Expression::parse(QStringLiteral("master1.nosuch + nosuch")));
}

TEST_F(Expressions, DeepNestingIsRefusedNotACrash) {
    // 5,000 brackets around a valid number: the text is well formed, and its depth is the only
    // reason to refuse it.
    const QString deep = QString(5000, u'(') + QStringLiteral("1") + QString(5000, u')');
    EXPECT_THROW(Expression::parse(deep), ExpressionError);
    QString chain = QStringLiteral("1");
    for (int i = 0; i < 5000; ++i)
        chain = QStringLiteral("-") + chain;
    EXPECT_THROW(Expression::parse(chain), ExpressionError);
}

TEST_F(Expressions, CustomFunctionTablesServeOwnFunctions) {
    FunctionTable t;
    // The two numbers are the least and the most arguments allowed, so the function can read a[0]
    // without checking. It is added in lower case and called as TWICE, as function names ignore
    // case.
    t.add(QStringLiteral("twice"), 1, 1,
          [](EvalContext&, std::span<const Value> a) -> Value { return a[0].toNumber() * 2; });
    const Expression e = Expression::parse(QStringLiteral("TWICE(21)"), t);
    Context c(data);
    EXPECT_EQ(e.evaluate(c), Value(42));
    // A table that is passed in replaces the built-in functions and does not add to them, so tmon
    // is unknown here.
    EXPECT_THROW(Expression::parse(QStringLiteral("tmon(1)"), t), ExpressionError);
}

} // namespace
} // namespace mrv::report
