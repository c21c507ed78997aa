/*
 * Checks a table of named values that are read and written as text. Integer entries bound to a
 * variable take only texts that fit its type, read-only and unknown names refuse writes, and a
 * name belongs to whoever added it first. Indexed entries answer only to a well-formed index
 * inside their range, and a Group removes the names it added when it goes out of scope, leaving
 * the others.
 */
#include "platform/ModelValues.h"

#include <gtest/gtest.h>

using tz::ModelValues;

namespace
{
// Builds a getter that always answers with the same text, for entries whose value does not matter
// here.
ModelValues::Getter fixed(const char* text)
{
    return [text]() -> std::optional<QString> { return QString::fromLatin1(text); };
}
} // namespace

TEST(ModelValues, IntegerFieldsRefuseTextsTheyCannotHold)
{
    ModelValues values;
    qint16 flag = 0;
    ASSERT_TRUE(values.addInteger("LanguageFlag", flag));
    struct Case {
        const char* text;
        bool accepted;
        qint16 after;
    };
    // qint16 holds -32768 to 32767: once 32767 is stored, the out-of-range, non-numeric and empty
    // texts are refused and leave the variable at 32767, while spaces around -1 are accepted.
    const Case cases[] = {
        {" -1 ", true, -1},       {"32767", true, 32767}, {"32768", false, 32767}, {"-32769", false, 32767},
        {"French", false, 32767}, {"", false, 32767},     {"0", true, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(values.set("LanguageFlag", c.text), c.accepted) << c.text;
        EXPECT_EQ(flag, c.after) << c.text;
        // get answers with the stored number, so the padded " -1 " reads back as "-1".
        EXPECT_EQ(values.get("LanguageFlag"), QString::number(c.after)) << c.text;
    }
}

TEST(ModelValues, ReadOnlyAndUnknownNamesCannotBeSet)
{
    ModelValues values;
    QString version = "6.90";
    values.addText("VersionNow", version, false);
    EXPECT_FALSE(values.set("VersionNow", "7.00"));
    EXPECT_EQ(version, "6.90");
    EXPECT_FALSE(values.set("NoSuchValue", "1"));
    EXPECT_FALSE(values.get("NoSuchValue").has_value());
}

TEST(ModelValues, ANameIsOwnedByTheFirstPartThatAddsIt)
{
    ModelValues values;
    EXPECT_TRUE(values.add("SoundName", fixed("ZelFrmz")));
    EXPECT_FALSE(values.add("SoundName", fixed("other")));
    EXPECT_FALSE(values.addIndexed("SoundName", 1, 3, [](int) { return std::optional<QString>("x"); }));
    EXPECT_EQ(values.get("SoundName"), "ZelFrmz");
    EXPECT_FALSE(values.add("", fixed("x")));
}

TEST(ModelValues, IndexedValuesAnswerInsideTheirRangeOnly)
{
    ModelValues values;
    // 145 entries, so the indexes 1 to 144 can be used as they are.
    QList<int> kinds(145, 0);
    values.addIndexed(
        "BoxKind", 1, 144, [&](int i) -> std::optional<QString> { return QString::number(kinds[i]); },
        [&](int i, const QString& t) {
            kinds[i] = t.toInt();
            return true;
        });
    EXPECT_TRUE(values.set("BoxKind(7)", "3"));
    EXPECT_EQ(kinds[7], 3);
    EXPECT_EQ(values.get("BoxKind(7)"), "3");
    EXPECT_EQ(values.get("BoxKind(144)"), "0");
    // Zero, 145, a negative index, a missing or empty index, an unclosed bracket and a non-number
    // all fall outside.
    for (const char* outside :
         {"BoxKind(0)", "BoxKind(145)", "BoxKind(-1)", "BoxKind", "BoxKind()", "BoxKind(7", "BoxKind(x)"}) {
        EXPECT_FALSE(values.get(outside).has_value()) << outside;
        EXPECT_FALSE(values.set(outside, "1")) << outside;
        EXPECT_FALSE(values.contains(outside)) << outside;
    }
    // The listing shows the indexed entry once, with its range.
    EXPECT_TRUE(values.names().contains("BoxKind(1..144)"));
}

TEST(ModelValues, AGroupWithdrawsItsValuesAndLeavesTheOthers)
{
    ModelValues values;
    values.add("LanguageFlag", fixed("0"));
    {
        ModelValues::Group window(values);
        EXPECT_TRUE(window.add("EndCountdown", fixed("9")));
        EXPECT_FALSE(window.add("LanguageFlag", fixed("-1"))); // not the group's: it must stay
        EXPECT_EQ(values.get("EndCountdown"), "9");
    }
    EXPECT_FALSE(values.contains("EndCountdown"));
    EXPECT_EQ(values.get("LanguageFlag"), "0");
    // The name is free again for the next window of the kind.
    ModelValues::Group again(values);
    EXPECT_TRUE(again.add("EndCountdown", fixed("6")));
}
