#pragma once

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

#include "container/container.h"
#include "container/libraries.h"
#include "container/windows_directory.h"
#include "platform/user/devices.h"

/// A form for a benchmark to work. Input goes the whole way: through the queue and the loaded library to the
/// pixels.
class BenchForm {
public:
    explicit BenchForm(std::string_view setUp) {
        RegisterLibraries(std::cerr);
        Run(setUp);
    }

    void Run(std::string_view commands) {
        std::istringstream input{std::string{commands}};
        Script script{input, "benchmark", m_home.path()};
        m_container.Run(script);
        if (m_container.printedError()) throw std::runtime_error{"the benchmark's form could not be set up"};
    }

    Container& container() { return m_container; }
    Ref<IDispatch> ControlNamed(std::string_view name) { return m_container.form().GetSite(name)->control(); }

    void Strike(const Keystroke& key) {
        PressKey(key);
        m_container.RunUntilIdle();
        ReleaseKey(key);
        m_container.RunUntilIdle();
    }

private:
    WindowsDirectory m_home;
    Container m_container{std::cerr};
};
