#include "Scripts/creation/skill_case_generator.h"

#include "storage/atomic_file.h"

std::vector<std::string> generadorCodigo::lines() {
    std::vector<std::string> out;
    out.reserve(kCounters * kLinesPerBlock);
    int c = 9;
    for (int p = 0; p < kCounters; ++p) {
        const std::string counter = "puntSkill[" + std::to_string(p) + "]";
        out.push_back("case " + std::to_string(c) + ":");
        out.push_back(counter + "++;");
        out.push_back("puntosKarma2 -= " + counter + " * 5;");
        out.push_back("textos[x].text = " + counter + ".ToString();");
        out.push_back("break;");
        // The case numbers step by 5 through the first 70 counters, by 7 through the knowledge
        // counters and by 6 through the languages, with a jump before each of the later groups.
        if (p < 70)
            c = p == 69 ? 369 : c + 5;
        else if (p >= 84)
            c += 6;
        else if (p == 83)
            c = 475;
        else
            c += 7;
    }
    return out;
}

bool generadorCodigo::start() const {
    std::string text;
    for (const std::string& line : lines())
        text += line + "\n";
    const auto written = storage::writeFileIfChanged(dataDirectory_ / "data.txt", text);
    if (!written.ok) log_.write("Could not write data.txt: " + written.error);
    return written.ok;
}
