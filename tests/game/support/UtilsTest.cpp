// Weighted choice, the random providers, and the enumeration, text and collection helpers, as tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/support/utils/CollectionExtensions.h"
#include "game/support/utils/ContainerTools.h"
#include "game/support/utils/FlagUtils.h"
#include "game/support/utils/RandomProviders.h"
#include "game/support/utils/StringExtension.h"
#include "game/support/utils/WeightUtils.h"

namespace sixages::game {

// The values are single bits, so they can be combined and cast, as in 12 for C and D together.
enum class ETestFlags : int { None = 0, A = 1, B = 2, C = 4, D = 8 };

// A specialization has to be declared in a namespace enclosing its template, so this cannot move
// into the unnamed namespace below.
template <>
struct EnumMembers<ETestFlags> {
    // Listed out of order: the first and last are by value, not by listing.
    static constexpr std::array kValues{std::pair{ETestFlags::C, std::string_view("C")},
                                        std::pair{ETestFlags::None, std::string_view("None")},
                                        std::pair{ETestFlags::D, std::string_view("D")},
                                        std::pair{ETestFlags::A, std::string_view("A")},
                                        std::pair{ETestFlags::B, std::string_view("B")}};
};

namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// A list element whose weight the test chooses, zero included.
struct Item final : IWeight {
    explicit Item(float w) : w(w) {}
    float Weight() const override { return w; }
    float w;
};

// Draws a fixed value, so the boundary of each weight can be hit exactly.
struct FixedDraw final : IRandomProvider {
    explicit FixedDraw(float draw) : draw(draw) {}
    // Value and the float Range both give the fixed draw, and the bounds passed to Range are
    // ignored. This lets a test supply a draw equal to the total weight.
    float Value() override { return draw; }
    int Range(int min, int) override { return min; }
    float Range(float, float) override { return draw; }
    Vector2 GetNormalizedVector2() override { return {}; }
    float draw;
};

TEST(WeightUtils, ReturnsTheFirstElementWhoseRunningSumExceedsTheDraw) {
    const std::vector<Item> items{Item(1), Item(0), Item(3)};
    // The running sums are 1, 1 and 4. A draw of 0.999 is below the first sum and gives index 0. A
    // draw of 1 is not exceeded by the first two sums, so it gives index 2, and the element of
    // weight zero is passed over.
    const struct {
        float draw;
        int expected;
    } cases[] = {{0.0f, 0}, {0.999f, 0}, {1.0f, 2}, {3.999f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        FixedDraw draw(c.draw);
        // Compares addresses: the result must refer to the element in the list, not to a copy of
        // it.
        EXPECT_EQ(&WeightUtils::GetByWeight<Item>(items, draw), &items[c.expected]);
    }
    EXPECT_FLOAT_EQ(WeightUtils::CalcWeightSum(items), 4.0f);
}

TEST(WeightUtils, FailsWhenNoElementQualifies) {
    const std::vector<Item> zeros{Item(0), Item(0)};
    const std::vector<Item> items{Item(1), Item(3)};
    const std::vector<Item> none;
    FixedDraw zero(0.0f);
    // Equal to the sum 1 + 3. The sum has to exceed the draw, so no element qualifies; a draw must
    // stay below the total for the choice to succeed.
    FixedDraw total(4.0f);
    // StrEq compares the whole message, so a change of wording fails all three cases.
    const auto message = ThrowsMessage<std::runtime_error>(StrEq("[ObjectService] Can't choose object"));
    EXPECT_THAT([&] { WeightUtils::GetByWeight<Item>(zeros, zero); }, message);
    EXPECT_THAT([&] { WeightUtils::GetByWeight<Item>(none, zero); }, message);
    EXPECT_THAT([&] { WeightUtils::GetByWeight<Item>(items, total); }, message);
}

TEST(RandomProviders, SystemProviderStaysInItsRangesAndNeverGivesAPositiveCoordinate) {
    SystemRandomProvider random;
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Value();
        EXPECT_TRUE(value >= 0.0f && value < 1.0f) << value;
        // The integer range leaves out its upper bound, so 3 must never appear, while the float
        // range below may reach its own.
        const int n = random.Range(-2, 3);
        EXPECT_TRUE(n >= -2 && n < 3) << n;
        const float f = random.Range(5.0f, 6.0f);
        EXPECT_TRUE(f >= 5.0f && f <= 6.0f) << f;
        // Both coordinates are zero or negative. The length is 1 within rounding, except that the
        // zero vector is also allowed, since it has no direction to scale.
        const Vector2 v = random.GetNormalizedVector2();
        EXPECT_LE(v.x, 0.0f);
        EXPECT_LE(v.y, 0.0f);
        EXPECT_TRUE(v == Vector2{} || std::abs(v.Magnitude() - 1.0f) < 1e-5f);
    }
    // Two new providers give the same first number, so the sequence is repeatable from run to run
    // of the code that creates one.
    SystemRandomProvider again;
    SystemRandomProvider other;
    EXPECT_EQ(again.Range(0, 1000000), other.Range(0, 1000000));
    // An empty integer range returns its lower bound instead of failing.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(RandomProviders, EngineProviderGivesPointsInsideTheUnitCircle) {
    EngineRandomProvider random;
    for (int i = 0; i < 500; ++i) {
        // Here the length may be anything up to 1, unlike the system provider's vectors of length
        // 1, despite the shared method name.
        EXPECT_LE(random.GetNormalizedVector2().Magnitude(), 1.0f + 1e-6f);
        const float f = Range{2.0f, 3.0f}.Random(random);
        EXPECT_TRUE(f >= 2.0f && f <= 3.0f);
    }
}

TEST(ExtensionFormat, TimeLeftFormatWritesMinutesAndTwoDigitSeconds) {
    // Minutes are not split into hours, so 3600 gives "60:00". For -30 the minutes are 0, which
    // carries no sign, so the minus has to be written separately. INT_MIN has no positive
    // counterpart in int: its size is 2147483648 = 35791394 * 60 + 8.
    const struct {
        int seconds;
        const char* expected;
    } cases[] = {
        {125, "2:05"},
        {59, "0:59"},
        {0, "0:00"},
        {60, "1:00"},
        {3600, "60:00"},
        {3725, "62:05"},
        {-125, "-2:05"},
        {-30, "-0:30"},
        {INT_MIN, "-35791394:08"},
        {INT_MAX, "35791394:07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensionFormat::TimeLeftFormat(c.seconds), c.expected) << c.seconds;
}

TEST(StringExtension, ToEnumParsesExactNamesOfTwoOrMoreCharacters) {
    EXPECT_EQ(StringExtension::ToEnum<ETestFlags>("None"), ETestFlags::None);
    // One character is never parsed, even when it is a member's name.
    EXPECT_EQ(StringExtension::ToEnum<ETestFlags>("C"), ETestFlags::None);
    EXPECT_EQ(StringExtension::ToEnum<ETestFlags>(""), ETestFlags::None);
    // A longer text that matches no name exactly throws; it does not fall back to None as the
    // short texts above do.
    EXPECT_THROW(StringExtension::ToEnum<ETestFlags>("none"), std::invalid_argument);
    const std::string empty;
    // A null pointer and a pointer to an empty string both count as empty.
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(&empty));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty("x"));
    // Only the capitals are shown to count as true; the same word in lower case is false.
    EXPECT_TRUE(StringExtension::ExelToBool("YES"));
    EXPECT_FALSE(StringExtension::ExelToBool("yes"));
    EXPECT_EQ(StringExtension::AddPath("a/b", "c.json"), "a/b/c.json");
}

TEST(FlagUtils, BitHelpers) {
    EXPECT_EQ(FlagUtils::GetFirst<ETestFlags>(), ETestFlags::None);
    EXPECT_EQ(FlagUtils::GetLast<ETestFlags>(), ETestFlags::D);
    // 12 is 8 + 4, and its lowest set bit is 4, which is C. With no bit set the result stays None.
    EXPECT_EQ(FlagUtils::GetRightmostFlag(static_cast<ETestFlags>(12)), ETestFlags::C);
    EXPECT_EQ(FlagUtils::GetRightmostFlag(ETestFlags::None), ETestFlags::None);
    // 7 is 4 + 2 + 1; taking away B, which is 2, leaves 5.
    EXPECT_EQ(FlagUtils::RemoveFlag(static_cast<ETestFlags>(7), ETestFlags::B), static_cast<ETestFlags>(5));
    EXPECT_EQ(FlagUtils::GetNextFlag(4), 8);
    // The sign survives the halving, so -8 gives -4.
    EXPECT_EQ(FlagUtils::GetPreviousFlag(-8), -4);
}

TEST(ContainerTools, MaxAndMinGoToTheLastExtremeAndTheDefaultWhenEmpty) {
    const std::vector<int> keys{2, 5, 5};
    const std::vector<int> none;
    // Comparisons with NaN are false, so no element can win and the default has to be returned
    // even though the list is not empty.
    const std::vector<float> nans{std::nanf(""), std::nanf("")};
    // Elements are indices so that the third one is told from the second.
    const std::vector<int> indices{0, 1, 2};
    auto key = [&keys](int i) { return static_cast<float>(keys[i]); };
    // Indices 1 and 2 share the largest key, 5. The expected 2 means that a later equal key
    // replaces an earlier one.
    EXPECT_EQ(ContainerTools::MaxValue(&indices, key, -1), 2);
    EXPECT_EQ(ContainerTools::MinValue(&indices, key, -1), 0);
    EXPECT_EQ(ContainerTools::MaxValue(&none, key, -1), -1);
    // The container type is spelled out because it cannot be deduced from nullptr. A null
    // container is handled like an empty one.
    EXPECT_EQ(ContainerTools::MaxValue<std::vector<int>>(nullptr, key, -1), -1);
    EXPECT_EQ(ContainerTools::MaxValue(
                  &nans, [](float f) { return f; }, 7.0f),
              7.0f);
}

TEST(ContainerTools, FoldFindAndWalks) {
    const std::vector<int> list{1, 2, 3};
    // The expected 7 is one more than the sum of the list, as when the fold starts from the first
    // element and then visits it again: 1 + 1 + 2 + 3. With a start value of 10 each element
    // counts once and gives 16.
    EXPECT_EQ(ContainerTools::Fold(list, [](int a, int b) { return a + b; }), 7);
    EXPECT_EQ(ContainerTools::Fold(list, 10, [](int a, int b) { return a + b; }), 16);
    EXPECT_EQ(ContainerTools::Fold(std::vector<int>{}, [](int a, int b) { return a + b; }), 0);

    const std::vector<int> six{0, 1, 2, 3, 4, 5};
    std::vector<int> visited;
    // The start is greater than the end, so the walk goes backwards, with both ends included. The
    // predicate refuses everything, which makes the walk visit the full range and end in the
    // default.
    const int found = ContainerTools::FindInRange(
        six, 4, 1,
        [&visited](int v) {
            visited.push_back(v);
            return false;
        },
        -1);
    EXPECT_EQ(found, -1);
    EXPECT_EQ(visited, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(ContainerTools::FindInRange(six, 1, 4, [](int v) { return v > 2; }), 3);
    // Six elements end at index 5, so a range reaching 6 throws. At, below, returns its default
    // for an index outside the list.
    EXPECT_THROW(ContainerTools::FindInRange(six, 0, 6, [](int) { return false; }), std::out_of_range);

    EXPECT_EQ(ContainerTools::At(&six, 6, -1), -1);
    EXPECT_EQ(ContainerTools::At(&six, -1, -1), -1);
    EXPECT_EQ(ContainerTools::At(&six, 5, -1), 5);
    // The function also gets the index: 1 * 10 + 0, 2 * 10 + 1, 3 * 10 + 2.
    EXPECT_EQ(ContainerTools::Map(list, [](int v, int i) { return v * 10 + i; }),
              (std::vector<int>{10, 21, 32}));
    // The fallback is -7 and not the customary -1, so the test sees that the caller's value is
    // returned.
    EXPECT_EQ(ContainerTools::IndexOf(
                  list, [](int v) { return v == 9; }, -7),
              -7);
    // The last argument is the start of the sum: 1 + 1 + 4 + 9 = 15.
    EXPECT_EQ(ContainerTools::Sum(
                  list, [](int v) { return v * v; }, 1),
              15);

    std::vector<int> stack{1, 2};
    // Takes from the back and removes the element, so the third call finds the vector empty and
    // returns the default.
    EXPECT_EQ(ContainerTools::Pop(stack, 0), 2);
    EXPECT_EQ(ContainerTools::Pop(stack, 0), 1);
    EXPECT_EQ(ContainerTools::Pop(stack, 0), 0);

    std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    // The new key already exists: its old value 2 is overwritten by the 1 moved from "a". A source
    // key that is absent throws.
    ContainerTools::RenameKey(map, std::string("a"), std::string("b"));
    EXPECT_EQ(map, (std::map<std::string, int>{{"b", 1}}));
    EXPECT_THROW(ContainerTools::RenameKey(map, std::string("a"), std::string("c")), std::out_of_range);
    EXPECT_TRUE(ContainerTools::IsNullOrEmpty<std::vector<int>>(nullptr));
    EXPECT_FALSE(ContainerTools::IsNullOrEmpty(&map));
}

TEST(CollectionExtensions, NamesAreMatchedExactlyIgnoringCaseOrByContaining) {
    Scene scene("names");
    SceneObject& coin = scene.CreateObject("Coin");
    SceneObject& bigCoin = scene.CreateObject("BigCOIN");
    bigCoin.SetActive(false);
    // The null entry comes first, so each lookup has to step over it before reaching a name.
    const std::vector<SceneObject*> list{nullptr, &coin, &bigCoin};
    EXPECT_EQ(CollectionExtensions::GetByName<SceneObject>(list, "Coin"), &coin);
    EXPECT_EQ(CollectionExtensions::GetByName<SceneObject>(list, "coin"), nullptr);
    EXPECT_EQ(CollectionExtensions::GetWithName<SceneObject>(list, "bigcoin"), &bigCoin);
    // Searching for a part of the name respects case: "Coin" does not contain "COIN", so the
    // second object is found.
    EXPECT_EQ(CollectionExtensions::GetWithNameContaining<SceneObject>(list, "COIN"), &bigCoin);
    EXPECT_TRUE(CollectionExtensions::Contains<SceneObject>(list, "COIN"));
    // Neither object is named exactly "COIN", although one name contains it.
    EXPECT_FALSE(CollectionExtensions::ContainsName<SceneObject>(list, "COIN"));
    // Activity decides here, not the name: the null and the active coin are both passed over.
    EXPECT_EQ(CollectionExtensions::GetFirstInactiveOrNull<SceneObject>(list), &bigCoin);
    scene.DestroyAll();

    const std::vector<std::string> names{"Alpha", "beta"};
    EXPECT_TRUE(CollectionExtensions::ContainsIgnoreCase(names, "BETA"));
    // The transparent comparator lets the map be searched with a key type other than std::string.
    const std::map<std::string, int, std::less<>> lower{{"level", 3}};
    EXPECT_EQ(*CollectionExtensions::GetWithCaseInsensitiveNameOrNull(lower, "LeVeL"), 3);
    std::vector<int> set{1};
    // The result tells whether the value was added, so the duplicate gives false.
    EXPECT_FALSE(CollectionExtensions::AddIfNotPresent(set, 1));
    EXPECT_TRUE(CollectionExtensions::AddIfNotPresent(set, 2));
}

TEST(CollectionExtensions, IgnoringCaseFoldsEveryScriptNotOnlyAscii) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"Äpfel", "äPFEL", true},       // Latin-1
        {"ΣΟΦΙΑ", "σοφια", true},       // Greek capital sigma
        {"ΟΔΟΣ", "οδο\xCF\x82", true},  // final sigma folds like sigma
        {"Москва", "МОСКВА", true},     // Cyrillic
        {"Ǆemal", "ǆEMAL", true},       // a title-case triple
        {"Straße", "STRASSE", false},   // simple folding: one code point each
        {"Ä", "A", false},
        {"a\xFFz", "A\xFFZ", true},  // bytes that are not UTF-8 stay as they are
        {"a\xFF", "a\xFE", false},
        {"\xC3", "\xC3\x84", false},  // a sequence cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(CollectionExtensions::EqualsIgnoreCase(c.a, c.b), c.equal);
    }
    Scene scene("names");
    const std::vector<SceneObject*> list{&scene.CreateObject("Ärger"), &scene.CreateObject("ΣΕΙΡΑ")};
    EXPECT_EQ(CollectionExtensions::GetWithName<SceneObject>(list, "äRGER"), list[0]);
    EXPECT_TRUE(CollectionExtensions::Contains<SceneObject>(list, "σειρα"));
    scene.DestroyAll();
    const std::vector<std::string> names{"Ελλάδα"};
    EXPECT_TRUE(CollectionExtensions::ContainsIgnoreCase(names, "ΕΛΛΆΔΑ"));
    const std::map<std::string, int, std::less<>> lower{{"ärger", 1}};
    EXPECT_EQ(*CollectionExtensions::GetWithCaseInsensitiveNameOrNull(lower, "ÄRGER"), 1);
    EXPECT_EQ(CollectionExtensions::ToLower("ÀÉÎ ΣΑΣ İ"), "àéî σασ i");
}

TEST(CollectionExtensions, Base64RoundTripsUtf8AndRejectsWhatIsNotBase64) {
    // Three bytes make four characters, and a rest of one or two bytes is padded with == or =. The
    // last text has 7 bytes in UTF-8, since two of its letters take two bytes each, so one byte is
    // left over and it ends in ==.
    const struct {
        const char* text;
        const char* base64;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"Größe", "R3LDtsOfZQ=="}};
    for (const auto& c : cases) {
        EXPECT_EQ(CollectionExtensions::Base64Encode(c.text), c.base64);
        EXPECT_EQ(CollectionExtensions::Base64Decode(c.base64), c.text);
    }
    // Three characters are not a full group of four, so missing padding is refused. The next text
    // has the right length but holds a character outside the alphabet.
    EXPECT_THROW(CollectionExtensions::Base64Decode("Zm9"), std::invalid_argument);
    EXPECT_THROW(CollectionExtensions::Base64Decode("Zm9*"), std::invalid_argument);
}

}  // namespace
}  // namespace sixages::game
