/*
 * Feeds damaged or unlikely data to each control and then uses the control for a while, to see
 * that it keeps working. Repeat supplies the frame: for every control it sets up a new form, calls
 * the test's damage function once and takes random steps. The damage reaches the control through a
 * form file, through records that Reload saves, alters and loads again, or through the settings
 * files LS4WIN.INI and WIN.INI. Errors are a valid answer to bad data; the tests look for E_FAIL,
 * unexpected script output and failures in the steps afterwards.
 */
#include "container/form_file.h"
#include "platform/kernel/byte_stream.h"
#include "tests/robustness/pictures.h"
#include "tests/robustness/robustness_test.h"

namespace {

/// Whatever a control made of bad input, it must go on working.
class DamagedInput : public RobustnessTest {
protected:
    void Repeat(const std::function<void()>& damage) {
        constexpr int kStepsAfterDamage = 20;
        for (const std::string& progId : EveryControl()) {
            SCOPED_TRACE(progId);
            m_progId = progId;
            // With the default of 2000 steps, each control gets 200, which makes 10 rounds of
            // damage. A failure ends the rounds for the remaining controls as well.
            for (int step = 0; step < Steps() / 10 && !HasFailure(); step += kStepsAfterDamage) {
                StartAfresh();
                damage();
                for (int i = 0; i < kStepsAfterDamage; ++i) Step();
            }
        }
    }

    void Reload(const std::function<void(PropertySet&)>& change) {
        std::vector<ControlRecord> records = container().form().Save();
        // The front record is that of the subject, because StartAfresh adds it before its
        // neighbour.
        change(records.front().properties.value());
        // Loading may be refused with some other error, but E_FAIL counts as a failure.
        EXPECT_NE(CatchErrors([&] { container().form().Load(records, !m_dice.OneIn(4)); }), E_FAIL);
    }

    std::string ValueText() {
        // A number that has no text form becomes an empty string.
        return m_dice.OneIn(3) ? m_dice.Text()
                               : m_dice.Value(m_dice.OneIn(4) ? VT_R8 : VT_I4).TryAs<std::string>().value_or("");
    }
};

TEST_F(DamagedInput, FormFile) {
    Repeat([&] {
        // Damage may cost the form its subject altogether. Step copes with that by starting
        // afresh.
        WriteFile("form", m_dice.Damage(FormatFormFile(container().form().Save())));
        EXPECT_THAT(Run("load \"form\""), testing::AnyOf("", testing::StartsWith("error ")));
    });
}

TEST_F(DamagedInput, StoredValues) {
    Repeat([&] {
        Reload([&](PropertySet& properties) {
            for (PropertySet::Entry& entry : properties.entries) {
                // The stored type is passed on, so most new values have the type that the control
                // expects and get past a mere type check.
                if (m_dice.OneIn(3)) entry.value = m_dice.Value(entry.value.type());
            }
            std::erase_if(properties.entries, [&](const PropertySet::Entry&) { return m_dice.OneIn(10); });
        });
    });
}

TEST_F(DamagedInput, OlderBlocks) {
    Repeat([&] {
        Reload([&](PropertySet& properties) {
            properties.older = true;
            // The names are set first so that each has an entry. A quarter of all entries is then
            // dropped, and every one left receives a random block in place of its value.
            for (const char* name : {"FontName", "FontSize", "Border", "RoundedCorners", "Contents"})
                properties.Set(name, {});
            std::erase_if(properties.entries, [&](const PropertySet::Entry&) { return m_dice.OneIn(4); });
            for (PropertySet::Entry& entry : properties.entries) entry.value = m_dice.Block();
        });
    });
}

TEST_F(DamagedInput, Pictures) {
    Repeat([&] {
        Reload([&](PropertySet& properties) {
            for (const char* name : {"MouseIcon", "Picture", "PictureDown", "PictureDisabled"}) {
                const std::string file = m_dice.Damage(std::string{AsText(m_dice.Pick(PictureFiles()))});
                properties.Set(name, Bytes(file.begin(), file.end()));
            }
        });
    });
}

TEST_F(DamagedInput, SavedDefaults) {
    constexpr std::string_view kSections[]{
        "MXText Settings",
        "MXDate Settings",
        "MXTime Settings",
        "MXLong Settings",
        "MXDouble Settings",
        "MXCurrency Settings",
        "MXLabel Settings",
        "MXComboBox Control",
        "MXCmd Settings",
        "MXChk",
        "MXOpt",
    };
    Repeat([&] {
        // Most keys are named as the members are.
        std::vector<std::string_view> keys{"Width", "Height",    "Style Flags",   "Font Size",    "Font Name",
                                           "Align", "ItemAlign", "MaxCharacters", "UseUnderline", "CharacterTable"};
        // The control that Repeat has just made supplies the names of its members.
        for (const Member& member : Subject()->control()->GetTypeInfo().members()) keys.push_back(member.name);
        std::string entries;
        for (const std::string_view key : keys)
            entries += m_dice.OneIn(2) ? "" : std::string{key} + '=' + ValueText() + '\n';
        std::string file;
        const std::string name = ClassNameOf(m_progId);
        for (const std::string_view section : kSections) {
            // The first word of a section is compared with the start of the class name: "MXDate
            // Settings" fits MXDateCtrl. A section without a space is compared whole, as find
            // returns npos. If none fits, the file stays empty.
            if (name.starts_with(section.substr(0, section.find(' '))))
                file += '[' + std::string{section} + "]\n" + entries;
        }
        WriteFile("LS4WIN.INI", m_dice.OneIn(3) ? m_dice.Damage(file) : file);
        // The control made by Repeat is older than the file, so another is made with the file in
        // place.
        StartAfresh();
    });
}

TEST_F(DamagedInput, InternationalSettings) {
    Repeat([&] {
        std::string file = "[intl]\n";
        for (const char* key : {"sShortDate", "sTime", "iTime", "iTLZero", "s1159", "s2359", "sDecimal",
                                "sThousand", "iDigits", "iCurrDigits", "iNegCurr", "sCurrency"}) {
            // The parentheses are needed: key is a plain pointer, and key + '=' would move it by
            // 61 characters instead of joining text.
            file += key + ('=' + (m_dice.OneIn(4) ? m_dice.Damage("dd.MMMM.yyyy") : ValueText())) + '\n';
        }
        WriteFile("WIN.INI", file);
    });
}

}  // namespace
