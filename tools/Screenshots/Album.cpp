/*
 * Takes one picture of a running program once an element is there, saves it and prints its path.
 */
#include "Screenshots/Album.h"

#include <iostream>
#include <thread>

namespace Screenshots {

void Album::Take(Driver::RunningProgram& app, const std::string& name, const QString& element) const {
    app.WaitFor(element);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const std::filesystem::path file = m_folder / (m_prefix + '-' + name + ".png");
    if (!app.Screenshot().save(file.c_str()))
        throw std::runtime_error("Cannot write " + file.string());
    std::cout << file.string() << std::endl;
    // Checked after saving, so the picture is still on disk when a warning ends the run.
    if (const std::string warnings = app.Warnings(); !warnings.empty())
        throw std::runtime_error(warnings);
}

}  // namespace Screenshots
