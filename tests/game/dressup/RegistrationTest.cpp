// Every dress-up play class as `wardrobe classes` lists it: each field, class-level field and
// operation under its authored name, with its type, in declared order.
#include "platform/core/ScriptRegistry.h"
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

// Collects the expected listing of one class.
class Expected {
  public:
    // Starts the listing with the class line. The name is kept because every later line repeats it
    // as a prefix.
    explicit Expected(std::string className) : name_(std::move(className)) {
        lines_.push_back(name_ + " class");
    }
    // A numbered family of fields, prefix + number (+ suffix) for number in [first, last].
    Expected& fields(const std::string& prefix, int first, int last,
                     const std::string& type = "object") {
        // Both ends are included, so fields("button", 2, 4) expects button2, button3 and button4.
        // A first above last adds nothing.
        for (int k = first; k <= last; ++k) {
            fieldLines_.push_back(name_ + " field " + prefix + std::to_string(k) + " " + type);
        }
        return *this;
    }
    Expected& field(const std::string& fieldName, const std::string& type = "object") {
        fieldLines_.push_back(name_ + " field " + fieldName + " " + type);
        return *this;
    }
    // Takes a count instead of a range and numbers from 0: a count of 4 gives suffixes 0 to 3.
    Expected& statics(const std::string& prefix, int count, const std::string& type = "bool") {
        for (int k = 0; k < count; ++k) {
            staticLines_.push_back(name_ + " static " + prefix + std::to_string(k) + " " + type);
        }
        return *this;
    }
    Expected& staticField(const std::string& fieldName, const std::string& type) {
        staticLines_.push_back(name_ + " static " + fieldName + " " + type);
        return *this;
    }
    // The number sits between prefix and suffix, so ("hair", 1, 6, "click") expects hair1click to
    // hair6click. Both ends are included.
    Expected& ops(const std::string& prefix, int first, int last, const std::string& suffix) {
        for (int k = first; k <= last; ++k) {
            opLines_.push_back(name_ + " op " + prefix + std::to_string(k) + suffix);
        }
        return *this;
    }
    // A recorded group of a snapshot class: its objects, then its flags.
    Expected& recorded(const std::string& group, int count) {
        // Turns the count into an inclusive last index. For ("flower", 4) this expects the objects
        // flower0 to flower3 and the bool statics flowerisactive0 to flowerisactive3.
        fields(group, 0, count - 1);
        return statics(group + "isactive", count);
    }
    // Joins the parts in a fixed order: class line, fields, statics, operations. Builder calls of
    // different kinds may therefore be interleaved freely, but calls of the same kind must follow
    // the declared order, because the tests compare whole vectors.
    Lines lines() const {
        Lines out = lines_;
        out.insert(out.end(), fieldLines_.begin(), fieldLines_.end());
        out.insert(out.end(), staticLines_.begin(), staticLines_.end());
        out.insert(out.end(), opLines_.begin(), opLines_.end());
        return out;
    }
    const std::string& name() const { return name_; }
    std::size_t opCount() const { return opLines_.size(); }

  private:
    std::string name_;
    Lines lines_, fieldLines_, staticLines_, opLines_;
};

// Picks one class's lines out of the full registry listing and keeps their order. A class that is
// not listed gives an empty result, which never equals an Expected listing, since that holds at
// least the class line.
Lines listed(const std::string& className) {
    Lines out;
    std::istringstream in(testing_support::gameRegistry().listing());
    for (std::string line; std::getline(in, line);) {
        // The added space makes the name match whole: without it, OperationLevel1 would also
        // collect the lines of OperationLevel11. Searching with rfind from position 0 accepts a
        // match at the start of the line only.
        if (line.rfind(className + " ", 0) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

// The dress-up scene classes; `hands` adds the class's hand fields after the dresses, and
// flowers adds the flower group and its operations.
Expected dressupClass(
    const std::string& name, bool flowers, void (*hands)(Expected&) = [](Expected&) {}) {
    // The hands callback is a plain function pointer, so a lambda passed for it cannot capture
    // anything. The default one adds no field.
    Expected e(name);
    e.field("Starplay", "particle").fields("Dress", 0, 12);
    hands(e);
    e.fields("stock", 0, 3)
        .fields("hair", 0, 6)
        .fields("Sunglasses", 0, 4)
        .fields("Earrings", 0, 6)
        .fields("jewelry", 0, 6)
        .fields("bug", 0, 6);
    if (flowers) {
        e.fields("flower", 0, 3);
    }
    // ShowButtondone is a static, so lines() lists it after all the fields, and transcationentree
    // directly follows buttondone in the result.
    e.field("buttondone").staticField("ShowButtondone", "int").field("transcationentree");
    // Operation numbers start at 1 while the matching fields start at 0, so no operation is
    // expected for item 0 of a group.
    e.ops("Earrings", 1, 6, "click").ops("jewelry", 1, 6, "click").ops("Showstock", 1, 3, "");
    e.ops("bug", 1, 6, "click");
    if (flowers) {
        e.ops("Showflower", 1, 3, "");
    }
    e.ops("Sunglasses", 1, 4, "click").ops("hair", 1, 6, "click").ops("Dress", 1, 12, "click");
    return e;
}

// Each group adds as many bool statics as object fields, so both totals stay equal: 13 + 7 + 4 + 5
// + 7 + 7 + 7 = 50, or 54 with the four flowers.
Expected snapshotClass(int n, bool flowers) {
    Expected e("ActiveLevel" + std::to_string(n));
    e.recorded("Dress", 13)
        .recorded("hair", 7)
        .recorded("socks", 4)
        .recorded("Sunglasses", 5)
        .recorded("Earrings", 7)
        .recorded("jewelry", 7)
        .recorded("bug", 7);
    if (flowers) {
        e.recorded("flower", 4);
    }
    return e;
}

// Expects the same object groups as the snapshot classes but no statics; the hand fields come
// last, after the flowers if there are any.
Expected replayClass(int n, bool flowers, const std::vector<std::string>& hands) {
    Expected e("ActiveOLevel" + std::to_string(n));
    e.fields("Dress", 0, 12)
        .fields("hair", 0, 6)
        .fields("socks", 0, 3)
        .fields("Sunglasses", 0, 4)
        .fields("Earrings", 0, 6)
        .fields("jewelry", 0, 6)
        .fields("bug", 0, 6);
    if (flowers) {
        e.fields("flower", 0, 3);
    }
    for (const auto& h : hands) {
        e.field(h);
    }
    return e;
}

TEST(DressupRegistration, DressupSceneClassesListEveryMemberInDeclaredOrder) {
    const Expected classes[] = {
        dressupClass("OperationLevel2", false),
        dressupClass("OperationLevel22", true, [](Expected& e) { e.field("hand"); }),
        dressupClass("OperationLevel11", true,
                     [](Expected& e) { e.field("hand1").field("hand2"); }),
    };
    // Written out by hand as a check on the builder itself: 6 + 6 + 3 + 6 + 4 + 6 + 12 = 43
    // operations, and the three Showflower ones make 46.
    const std::size_t opCounts[] = {43, 46, 46};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(listed(classes[i].name()), classes[i].lines());
        EXPECT_EQ(classes[i].opCount(), opCounts[i]);
    }
}

TEST(DressupRegistration, MakeupClassesAndConfirmScript) {
    Expected makeup("OperationLevel1");
    // Fields and operations follow different group orders, lips first among the fields and blush
    // first among the operations, so one order cannot be derived from the other.
    makeup.field("Starplay", "particle")
        .fields("lips", 0, 6)
        .fields("eyeshade", 0, 6)
        .fields("blush", 0, 6)
        .fields("mascara", 0, 6)
        .fields("eye", 0, 6)
        .field("buttondone")
        .staticField("ShowButtondone", "int")
        .field("transcationentree")
        .ops("blush", 1, 6, "click")
        .ops("eye", 1, 6, "click")
        .ops("mascara", 1, 6, "click")
        .ops("lips", 1, 6, "click")
        .ops("eyeshade", 1, 6, "click");
    EXPECT_EQ(listed("OperationLevel1"), makeup.lines());
    EXPECT_EQ(makeup.opCount(), 30u);

    // buttonl ends in a lower-case l, as authored.
    Expected panel("Buttonpanel");
    panel.field("gamecollider", "collider")
        .field("cam", "camera")
        .field("buttoncuarrant")
        .field("buttonl")
        .fields("button", 2, 4)
        .field("lightcuarrant")
        .fields("light", 1, 4);
    EXPECT_EQ(listed("Buttonpanel"), panel.lines());

    // Comparing the whole listing also proves that this class registers no fields and no statics.
    EXPECT_EQ(listed("showbuttonDone"),
              (Lines{"showbuttonDone class", "showbuttonDone op showdone"}));
}

TEST(DressupRegistration, SnapshotClassesHaveTheirExactFieldsAndFlags) {
    // Indexed by n - 1: classes 3 and 6 are the two without flowers.
    const bool flowers[] = {true, true, false, true, true, false};
    for (int n = 1; n <= 6; ++n) {
        const Expected e = snapshotClass(n, flowers[n - 1]);
        EXPECT_EQ(listed(e.name()), e.lines());
        const engine::ScriptClass* c = testing_support::gameRegistry().find(e.name());
        // Stops the test here, because the checks below dereference the class.
        ASSERT_NE(c, nullptr);
        const std::size_t count = flowers[n - 1] ? 54 : 50;
        EXPECT_EQ(c->fields.size(), count) << e.name();
        EXPECT_EQ(c->statics.size(), count) << e.name();
        EXPECT_EQ(c->findField("flower0") != nullptr, flowers[n - 1]) << e.name();
    }
}

TEST(DressupRegistration, ReplayClassesHaveTheirExactFields) {
    const Expected classes[] = {
        replayClass(1, true, {"hand1", "hand2"}),
        replayClass(2, true, {"hand2"}),
        replayClass(3, false, {}),
        replayClass(4, true, {"hand2"}),
        replayClass(5, true, {}),
        replayClass(6, false, {}),
    };
    // Each total is 50 common fields, plus 4 with flowers, plus one per hand: the first class has
    // 50 + 4 + 2 = 56.
    const std::size_t counts[] = {56, 55, 50, 55, 54, 50};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(listed(classes[i].name()), classes[i].lines());
        const engine::ScriptClass* c = testing_support::gameRegistry().find(classes[i].name());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->fields.size(), counts[i]) << classes[i].name();
        EXPECT_TRUE(c->statics.empty()) << classes[i].name();
    }
}

} // namespace
