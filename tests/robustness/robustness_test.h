#pragma once

#include "tests/robustness/dice.h"
#include "tests/support/container_test.h"

/// Puts one control, the subject, through random steps. A crash, a sanitizer's report or a leak fails the test.
///
/// The seed is fixed, so a failure repeats. LUMISET_SEED chooses another, and LUMISET_STEPS makes a long run.
class RobustnessTest : public ContainerTest {
protected:
    static constexpr std::string_view kSubject = "subject";

    RobustnessTest();

    static int Steps();

    /// Replaces the form by one with a new control of the class `m_progId`, and a neighbour.
    void StartAfresh();
    /// Null after a handler has removed it.
    Ref<Site> Subject();
    /// Anything that a program or a person could do to the subject, with the messages that it causes.
    void Step();

    Dice m_dice;
    std::string m_progId;

private:
    Variant ArgumentFor(const TypeDescription& type);
    void FillSubject();
    Member PickMember(IDispatch& control);
    void CallMember();
    void WorkFont();
    void Bind();
    void Listen();
    void LetGoOfRemovedSubject();
    void React(std::span<Variant> arguments);
    void ActInHandler();
    void WorkKeyboard();
    void WorkMouse();
    void WorkMenu();
    void WorkSource();
    void WorkForm();
    void Browse();

    // Each form has its own mix of steps, and a few members that come up often and so meet in every order.
    int m_memberPercentage = 0;
    std::array<int, 6> m_favorites{};

    /// Handlers could otherwise keep each other busy for ever.
    int m_reactionsLeft = 0;
    Ref<Site> m_listeningTo;
    Connection m_reports;
};

/// The ProgIDs of the controls that the libraries register.
const std::vector<std::string>& EveryControl();
/// The middle part of a ProgID, such as "MXDateCtrl".
std::string ClassNameOf(std::string_view progId);
