// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StateQuantities.h"

#include "tests/support/Locale.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

std::string Str(const QString& s) { return s.toStdString(); }

std::string Value(const ExperimentState& s, const char* ref)
{
    return Str(QuantityValueText(s, ParseQuantityRef(QString::fromLatin1(ref))));
}

TEST(StateQuantities, EveryNameOfTheRecordIsThere)
{
    // The names of the experiment's quantities, as the physics names them.
    const char* const names[] = {
        "X",
        "Y",
        "VX",
        "VY",
        "V",
        "Vs",
        "V12",
        "G",
        "G1",
        "G2",
        "T00",
        "v0",
        "R0",
        "dX",
        "dY",
        "Q",
        "DegPerRad",
        "LightSpeed",
        "ElementaryCharge",
        "v1calc",
        "Aux1",
        "Aux2",
        "Aux3",
        "Root1",
        "Root2",
        "VXsys",
        "CalcAngle1",
        "CalcAngle2",
        "IonEnergy",
        "IonMass",
        "UnitFactor",
        "Scale",
        "dt",
        "NC0",
        "StepCount",
        "PeriodNo",
        "StartsReceived",
        "FrontsReceived",
        "EmissionFronts",
        "Echo",
        "Xn3",
        "Yn3",
        "Tcur",
        "Tmark",
        "R",
        "Radius",
        "RadiusDrawn",
        "FrontArrived",
        "StopFlag",
        "WarnArmed",
        "Answer",
        "SgnVX1",
        "SgnVX2",
        "SgnVY2",
        "Nv0",
        "PeriodSpan",
        "Pi",
        "Million",
        "TextLine",
        "GraphScale",
        "Vs1",
        "Vs2",
        "Ref0",
        "dv1",
        "dv2",
        "L0",
        "dL",
        "Tn2",
        "Tn1",
        "Xn2",
        "Yn2",
        "Xn1",
        "Yn1",
        "Tk1",
        "Xk1",
        "Yk1",
        "Xk2",
        "Yk2",
        "An",
        "Qn1",
        "Qn2",
        "Qn12",
        "dT",
        "v1n",
        "v1k",
        "v1",
        "ArrivalNo",
        "Tk3",
        "Xk3",
        "Yk3",
    };
    QStringList known = StateQuantityNames();
    for (const char* name : names)
        EXPECT_TRUE(known.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(known.size(), qsizetype(std::size(names)));
    EXPECT_EQ(known.removeDuplicates(), 0);
}

// Names that differ in one letter or in case reach their own fields.
TEST(StateQuantities, NamesReachTheirOwnFields)
{
    ExperimentState s;
    s.dt = 0.001;
    s.dT[3] = 4.75;
    s.V[1] = 6;
    s.v1[1] = 0.25;
    s.v1n[1] = 0.5;
    s.v1k[1] = 0.125;
    s.v0 = 0.2;
    s.Xn1[2] = 11;
    s.Xn2[2] = 12;
    s.Xk1[2] = 13;
    s.Xk2[2] = 14;
    s.Qn1[5] = 21;
    s.Qn12[5] = 22;
    s.G = 0.5;
    s.G1 = 0.75;
    s.R = 99.5;
    s.R0 = 100;
    s.X[2] = -3;
    s.Y[2] = 4;
    s.Tk1[100] = 500;

    const std::pair<const char*, const char*> cases[] = {
        {"dt", "0.001"},
        {"dT(3)", "4.75"},
        {"V(1)", "6"},
        {"v1(1)", "0.25"},
        {"v1n(1)", "0.5"},
        {"v1k(1)", "0.125"},
        {"v0", "0.20000000000000001"},
        {"Xn1(2)", "11"},
        {"Xn2(2)", "12"},
        {"Xk1(2)", "13"},
        {"Xk2(2)", "14"},
        {"Qn1(5)", "21"},
        {"Qn12(5)", "22"},
        {"G", "0.5"},
        {"G1", "0.75"},
        {"R", "99.5"},
        {"R0", "100"},
        {"X(2)", "-3"},
        {"Y(2)", "4"},
        {"Y(1)", "0"},
        {"Tk1(100)", "500"},
        {"Tk1(99)", "0"},
    };
    for (const auto& [ref, text] : cases)
        EXPECT_EQ(Value(s, ref), text) << ref;
}

TEST(StateQuantities, IntegersPlainlyAndTextAsItIs)
{
    ExperimentState s;
    s.PeriodNo = 7;
    s.SgnVX2 = -1;
    s.WarnArmed = 1;
    s.NC0 = 20;
    s.TextLine = QStringLiteral("Xn2(1)= 0\r\nTn2(1)= 0");
    EXPECT_EQ(Value(s, "PeriodNo"), "7");
    EXPECT_EQ(Value(s, "SgnVX2"), "-1");
    EXPECT_EQ(Value(s, "WarnArmed"), "1");
    EXPECT_EQ(Value(s, "NC0"), "20");
    EXPECT_EQ(Value(s, "TextLine"), "Xn2(1)= 0\r\nTn2(1)= 0");
}

TEST(StateQuantities, ReferencesAndTheirIndices)
{
    struct Case {
        const char* text;
        const char* normal;  // null: refused
    };
    const Case cases[] = {
        {"T00", "T00"},
        {" T00 ", "T00"},
        {"X(0)", "X(0)"},
        {"X(2)", "X(2)"},
        {"X(3)", "X(3)"},
        {"Tk1(0)", "Tk1(0)"},
        {"Tk1( 5 )", "Tk1(5)"},
        {"Qn12(100)", "Qn12(100)"},
        {"Tk1(+7)", "Tk1(7)"},
        {"X", nullptr},
        {"X(4)", nullptr},
        {"X(-1)", nullptr},
        {"Tk1(101)", nullptr},
        {"Tk1(-1)", nullptr},
        {"T00(1)", nullptr},
        {"TextLine(0)", nullptr},
        {"t00", nullptr},
        {"Foo", nullptr},
        {"", nullptr},
        {"Tk1(5", nullptr},
        {"Tk1(a)", nullptr},
        {"Tk1(1.5)", nullptr},
        {"Tk1(99999999999)", nullptr},
        {"Tk1 (5)", nullptr},
        {"T00 T00", nullptr},
    };
    for (const Case& c : cases) {
        if (c.normal)
            EXPECT_EQ(Str(ParseQuantityRef(QString::fromLatin1(c.text)).text()), c.normal) << c.text;
        else
            EXPECT_THROW(ParseQuantityRef(QString::fromLatin1(c.text)), QuantityError) << c.text;
    }
}

TEST(StateQuantities, NumbersInTheCLocaleWhateverTheUsersLocale)
{
    test::ScopedLocale locale("ru_RU");
    const std::pair<double, const char*> seventeen[] = {
        {5, "5"},
        {0.1, "0.10000000000000001"},
        {86.60254 - 30, "56.602540000000005"},
        {1e-7, "9.9999999999999995e-08"},
        {5e14, "500000000000000"},
        {1e21, "1e+21"},
        {-0.0, "-0"},
    };
    for (const auto& [v, text] : seventeen)
        EXPECT_EQ(Str(SeventeenDigitText(v)), text) << text;

    const std::pair<double, const char*> shortest[] = {
        {599.9, "599.9"}, {591, "591"}, {0.1 + 0.2, "0.30000000000000004"}, {-12.5, "-12.5"}, {1e-5, "1e-05"},
    };
    for (const auto& [v, text] : shortest)
        EXPECT_EQ(Str(ShortestRoundTripText(v)), text) << text;
}

}  // namespace
}  // namespace vexlo
