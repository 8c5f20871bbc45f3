// The Trend's list schemas: the variables in the bag's key order, bad counts, the defaults of the
// rows against the default routines, and the record-field walk of the bands.
#include "platform/control/property_bag.h"
#include "trend/tests/data_fixture.h"
#include "trend/trend_lists.h"

#include <gtest/gtest.h>

namespace vgk::trend {
namespace {

using testing::Chart;

// The bag gets VarNum first and then, for each variable index in turn, only the fields that differ
// from the default record; variable 1 keeps every default, so it writes no key.
TEST(TrendListSchema, VariablesGoToTheBagInKeyOrderWithoutDefaults) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    // Putting VarNum through the property grows Vars to three items, so Vars[2] below exists.
    c->putProperty(QStringLiteral("VarNum"), Variant(std::int32_t(3)));
    c->Vars[0].LineWidth = 4;
    c->Vars[0].DeltaX = 0.5;
    c->Vars[2].Visible = VariantFalse;
    c->Vars[2].PointFillStartColor = ArgbColor(0xFF102030u);
    c->Vars[2].LastX = 57;
    PropertyBag bag;
    schema::WriteList(bag, *c.t, VarList());
    QStringList keys;
    for (const auto& e : bag.entries())
        keys << e.key;
    EXPECT_EQ(keys, (QStringList{"VarNum", "VarLineWidth0", "VarDeltaX0", "VarVisible2",
                                 "VarPointFillStartColor2", "VarLastX2"}));
    // Visible goes to the bag as a boolean variant, and the colour as its signed 32-bit bit
    // pattern.
    EXPECT_EQ(bag.find(QStringLiteral("VarVisible2"))->type(), vbBoolean);
    EXPECT_EQ(bag.find(QStringLiteral("VarPointFillStartColor2"))->toLong(),
              std::int32_t(0xFF102030u));

    // Reading into a fresh chart leaves every field the bag lacks at its default, e.g.
    // Vars[1].PointSize 3 and LastX -1.
    Chart back;
    schema::ReadList(bag, *back.t, VarList());
    ASSERT_EQ(back->VarNum, 3);
    ASSERT_EQ(back->Vars.size(), 3u);
    EXPECT_EQ(back->Vars[0].LineWidth, 4);
    EXPECT_EQ(back->Vars[1].PointSize, 3);
    EXPECT_EQ(back->Vars[2].Visible, VariantFalse);
    EXPECT_EQ(back->Vars[2].LastX, 57);
    EXPECT_EQ(back->Vars[1].LastX, -1);

    // Zero, a negative, 1001, a value beyond 32 bits and a string are each refused, and VarNum and
    // the list stay as they were.
    for (const Variant& bad :
         {Variant(std::int32_t(0)), Variant(std::int32_t(1001)), Variant(std::int32_t(-7)),
          Variant(2e10), Variant(QStringLiteral("many"))}) {
        PropertyBag b;
        b.set(QStringLiteral("VarNum"), bad);
        schema::ReadList(b, *back.t, VarList());
        EXPECT_EQ(back->VarNum, 3);
        EXPECT_EQ(back->Vars.size(), 3u);
    }
}

TEST(TrendListSchema, RowDefaultsAreTheDefaultRecordsOfALinearChart) {
    // For each schema row, the value in the record built from the rows' defaults must equal the
    // same member of the record the default routine returns. The row holds its field as a variant
    // of member pointers, and std::get picks the one whose type matches the visited value.
    const auto same = [](const auto& L, const auto& expected) {
        const auto fromRows = schema::DefaultRecord(*L.schema);
        using R = std::decay_t<decltype(fromRows)>;
        schema::WalkFields(
            *L.schema, fromRows, schema::Order::Rows, [&](const auto& row, const auto& f) {
                using T = std::decay_t<decltype(f)>;
                EXPECT_EQ(f, expected.*std::get<T R::*>(row.field)) << row.name.toStdString();
            });
    };
    same(TrackList(), InitTrackDefaults());
    same(ScaleList(), InitScaleDefaults());
    same(VarList(), InitVarDefaults(0, 0));
    same(XBandList(), InitXBandDefaults(0));
    same(YBandList(), InitYBandDefaults(0));
    same(LegendList(), InitLegendDefaults());
    same(MarkList(), InitMarkDefaults(0, 0));
    same(AnnotationList(), InitAnnotationDefaults(0, 0));
    // Walking in record-field order visits the band's five fields in the fixed order expected
    // below.
    QStringList fields;
    const YBandRecord band = InitYBandDefaults(0);
    schema::WalkFields(*YBandList().schema, band, schema::Order::RecordFields,
                       [&](const auto& row, const auto&) { fields << row.name; });
    EXPECT_EQ(fields, (QStringList{"YBandStart", "YBandStop", "YBandColor", "YBandPictureFile",
                                   "YBandScaleID"}));
}

} // namespace
} // namespace vgk::trend
