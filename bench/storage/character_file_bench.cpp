// Saving and loading a large sheet, each beside its floor: the least the same work can cost
// (the same bytes written and synced by hand; the same file read and split into lines).

#include "storage/character_file.h"
#include "storage/text_lines.h"
#include "storage/whole_file.h"

#include "bench/storage/bench_dir.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace storage::bench {
namespace {

constexpr int kRecordsPerList = 1000;

CharacterFile::Records records(const char* list, std::size_t fields) {
    CharacterFile::Records out;
    for (int r = 0; r < kRecordsPerList; ++r) {
        std::vector<std::string>& record = out.emplace_back();
        for (std::size_t f = 0; f < fields; ++f)
            record.push_back(std::string(list) + " " + std::to_string(r) + " field " +
                             std::to_string(f));
    }
    return out;
}

CharacterFile largeCharacter() {
    CharacterFile c;
    for (int i = 0; i < 14; ++i)
        c.personajeLista.push_back("general entry " + std::to_string(i));
    for (std::size_t row = 0; row < kAttributeRows; ++row)
        c.puntosAtributos[row] = {row * 1.25, row / 3.0};
    c.listaArmor = records("armor", kArmorFields);
    c.listaAumentos = records("augmentation", kAugmentationFields);
    c.listaContactos = records("contact", kContactFields);
    c.listaCualidades = records("quality", kQualityFields);
    c.listaOtherGear = records("gear", kOtherGearFields);
    c.listaSkills = records("skill", kSkillFields);
    c.listaSpell = records("spell", kSpellFields);
    c.listaWeaponMelee = records("melee", kMeleeWeaponFields);
    c.listaWeaponRange = records("ranged", kRangedWeaponFields);
    c.listaAccesoRapido = records("roll", kQuickRollFields);
    for (int i = 0; i < kRecordsPerList; ++i) {
        c.listaVehiculo.push_back("vehicle " + std::to_string(i));
        c.listaMatrix.push_back("matrix " + std::to_string(i));
    }
    return c;
}

const CharacterFile& sharedCharacter() {
    static const CharacterFile c = largeCharacter();
    return c;
}

void BM_WriteCharacter(benchmark::State& state) {
    BenchDir dir("write-character");
    const auto path = dir / "Large.data";
    const CharacterFile& c = sharedCharacter();
    for (auto _ : state) {
        const WriteResult result = writeCharacterFile(path, c);
        if (!result.ok) state.SkipWithError(result.error.c_str());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(formatCharacterFile(c).size()));
}

// The same bytes, already formatted, through the system calls an atomic save cannot avoid.
void BM_WriteCharacterFloor(benchmark::State& state) {
    BenchDir dir("write-floor");
    const auto path = dir / "Large.data";
    const auto temporary = dir / ".Large.data.tmp";
    const std::string bytes = formatCharacterFile(sharedCharacter());
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool ok =
            fd >= 0 &&
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) state.SkipWithError("write");
        const int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_ReadCharacter(benchmark::State& state) {
    BenchDir dir("read-character");
    const auto path = dir / "Large.data";
    if (!writeCharacterFile(path, sharedCharacter()).ok) state.SkipWithError("setup");
    for (auto _ : state) {
        ReadResult result = readCharacterFile(path);
        if (!result.file) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_ReadCharacterFloor(benchmark::State& state) {
    BenchDir dir("read-floor");
    const auto path = dir / "Large.data";
    if (!writeCharacterFile(path, sharedCharacter()).ok) state.SkipWithError("setup");
    for (auto _ : state) {
        std::vector<std::string> lines = splitLines(readWholeFile(path).value_or(""));
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// Saving waits on the disk, so wall time is what the user feels; CPU time would hide fsync.
BENCHMARK(BM_WriteCharacter)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCharacterFloor)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCharacter)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCharacterFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace storage::bench
