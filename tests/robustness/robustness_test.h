#pragma once

#include <random>

#include "tests/support/container_test.h"

/// A source of choices that favours the values at which programs break.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// Both ends are included.
    int Between(int lowest, int highest) { return std::uniform_int_distribution{lowest, highest}(m_engine); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    auto Pick(const auto& items) {
        return *std::next(std::begin(items), Between(0, static_cast<int>(std::size(items)) - 1));
    }

    int32_t Integer();
    double Real();
    std::string Text();
    Bytes Block();
    /// Mostly of the given type.
    Variant Value(VARTYPE type);

    /// With some bytes changed, dropped, repeated or cut off.
    std::string Damage(std::string bytes);

private:
    std::mt19937 m_engine;
};

/// Runs once for each control, whose ProgID is the parameter.
///
/// The seed is fixed, so a failure repeats. LUMISET_SEED chooses another, and LUMISET_STEPS makes a long run.
class RobustnessTest : public ContainerTest, public testing::WithParamInterface<std::string_view> {
protected:
    static constexpr std::string_view kSubject = "subject";

    RobustnessTest();

    static int Steps();

    /// Replaces the form by one with a new control of the tested class, and a neighbour.
    void StartAfresh();
    /// Null after a handler has removed it.
    Ref<Site> Subject();
    /// Anything that a program or a person could do to the subject, with the messages that it causes.
    void Step();
    /// The part of that which a program could also do from inside a handler.
    void CallMember();

    Dice m_dice;

private:
    Variant ArgumentFor(const TypeDescription& type);
    void Listen();
    void React(std::span<Variant> arguments);
    void WorkKeyboard();
    void WorkMouse();
    void WorkSource();
    void WorkForm();
    void Browse();

    /// Handlers could otherwise keep each other busy for ever.
    int m_reactionsLeft = 0;
    Ref<Site> m_listeningTo;
    Connection m_reports;
};

#define FOR_EVERY_CONTROL(Suite) \
    INSTANTIATE_TEST_SUITE_P(Of, Suite, testing::ValuesIn(EveryControl()), NameOfControl)

std::span<const std::string_view> EveryControl();
std::string NameOfControl(const testing::TestParamInfo<std::string_view>& info);
