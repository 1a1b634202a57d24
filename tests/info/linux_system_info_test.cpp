// The reports of a Linux system: the parsers on sample texts, and the whole source on files in a
// temporary folder and on this machine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>

#include "info/about_report.h"
#include "info/linux_system_info.h"

namespace qw {
namespace {

// The cases are brace-initialised, so the order of the members must match the columns of the
// table.
struct ReleaseCase {
    const char* release;
    std::uint64_t major, minor, build;
};

TEST(LinuxReports, KernelRelease) {
    // Parts that are absent count as 0, and text after the number is ignored, so "6.1.0-18-amd64"
    // has build 0, not 18. Only the build wraps: 70000 - 65536 = 4464. The last two builds do not
    // fit in 64 bits, so they cannot be read whole and reduced afterwards.
    const ReleaseCase cases[] = {
        {"6.1.76-amd64", 6, 1, 76},
        {"6.18.44-fc-v3296", 6, 18, 44},
        {"6.1.0-18-amd64", 6, 1, 0},
        {"5.10", 5, 10, 0},
        {"4", 4, 0, 0},
        {"3.2.65536", 3, 2, 0},
        {"3.2.70000-rc1", 3, 2, 4464},
        // A build of any length is kept modulo 65536: 10^20 mod 65536 = 0.
        {"2.6.100000000000000000000", 2, 6, 0},
        {"2.6.99999999999999999999", 2, 6, 65535},
    };
    for (const ReleaseCase& c : cases) {
        // The result is optional and must be checked before it is dereferenced below.
        const auto v = VersionOfKernelRelease(c.release);
        ASSERT_TRUE(v) << c.release;
        EXPECT_EQ(v->major, c.major) << c.release;
        EXPECT_EQ(v->minor, c.minor) << c.release;
        EXPECT_EQ(v->build, c.build) << c.release;
    }
    // A release must begin with a number, and a major number that is too large is refused, not
    // wrapped as a build is.
    EXPECT_FALSE(VersionOfKernelRelease(""));
    EXPECT_FALSE(VersionOfKernelRelease("linux-6.1"));
    EXPECT_FALSE(VersionOfKernelRelease("99999999999.1.1"));
}

TEST(LinuxReports, OsReleasePrettyName) {
    // The NAME line comes first and must not be taken for PRETTY_NAME.
    EXPECT_EQ(PrettyNameOfOsRelease("NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 "
                                    "(bookworm)\"\nID=debian\n"),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(PrettyNameOfOsRelease("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(PrettyNameOfOsRelease("PRETTY_NAME='Single quoted'"), "Single quoted");
    EXPECT_EQ(PrettyNameOfOsRelease("PRETTY_NAME=\"Say \\\"hi\\\" \\\\ there\""),
              "Say \"hi\" \\ there");
    // A missing entry gives nullopt, not an empty name, and a commented line counts as missing.
    EXPECT_EQ(PrettyNameOfOsRelease("# PRETTY_NAME=\"comment\"\nNAME=x\n"), std::nullopt);
    EXPECT_EQ(PrettyNameOfOsRelease(""), std::nullopt);
}

TEST(LinuxReports, CpuInfoAndTypes) {
    // Two processors are listed, and the first one's model name is kept.
    const CpuInfo x86 = ParseCpuInfo(
        "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n"
        "model name\t: Example(R) CPU 3000 @ 2.0GHz\n\nprocessor\t: 1\ncpu family\t: 6\n"
        "model name\t: other\n");
    EXPECT_EQ(x86.modelName, "Example(R) CPU 3000 @ 2.0GHz");
    EXPECT_EQ(x86.family, 6u);
    // Here the name stands under "cpu model", which is accepted in place of "model name".
    const CpuInfo mips = ParseCpuInfo("system type\t: X\ncpu model\t: MIPS 24Kc V7.4\n");
    EXPECT_EQ(mips.modelName, "MIPS 24Kc V7.4");
    EXPECT_EQ(mips.family, std::nullopt);
    EXPECT_EQ(ParseCpuInfo("processor : 0\nBogoMIPS : 50.00\n").modelName, std::nullopt);

    EXPECT_EQ(ProcessorTypeOfFamily(3), 386u);
    EXPECT_EQ(ProcessorTypeOfFamily(4), 486u);
    EXPECT_EQ(ProcessorTypeOfFamily(5), 586u);
    // Families above 5 are reported as 586 too, while those below 3 have no type.
    EXPECT_EQ(ProcessorTypeOfFamily(25), 586u);
    EXPECT_EQ(ProcessorTypeOfFamily(2), std::nullopt);
}

TEST(LinuxReports, MemInfo) {
    // The values are in units of 1024 bytes, so 67108864 kB is 64 << 30 bytes. MemFree differs
    // from MemAvailable to show which one is used. The load is the part not available: (64 - 16) /
    // 64 = 75 percent.
    const MemInfo m = ParseMemInfo(
        "MemTotal:       67108864 kB\nMemFree:         1000000 kB\n"
        "MemAvailable:   16777216 kB\nSwapTotal:       4194304 kB\nSwapFree:        3145728 kB\n");
    EXPECT_EQ(m.total, 64ull << 30);
    EXPECT_EQ(m.available, 16ull << 30);
    EXPECT_EQ(m.swapFree, 3ull << 30);
    EXPECT_EQ(MemoryLoadPercent(m), 75u);

    // Without MemAvailable the free memory stands in.
    const MemInfo old = ParseMemInfo("MemTotal: 1000 kB\nMemFree: 10 kB\n");
    EXPECT_EQ(old.available, 10u * 1024);
    EXPECT_EQ(old.swapFree, std::nullopt);
    EXPECT_EQ(MemoryLoadPercent(old), 99u);

    // A total of 0 would mean dividing by zero, so there is no load to report.
    EXPECT_EQ(MemoryLoadPercent(ParseMemInfo("MemTotal: 0 kB\nMemAvailable: 0 kB\n")),
              std::nullopt);
    EXPECT_EQ(ParseMemInfo("MemTotal: lots kB\n").total, std::nullopt);
}

TEST(LinuxReports, AddressSpace) {
    // The first range spans 0x2000 bytes and the stack 0x21000. The vsyscall range lies in the
    // upper half of the address space and counts neither towards the sum nor as the highest end.
    const auto use = ParseMaps(
        "555555554000-555555556000 r--p 00000000 fe:01 1 /usr/bin/x\n"
        "7ffffffde000-7ffffffff000 rw-p 00000000 00:00 0 [stack]\n"
        "ffffffffff600000-ffffffffff601000 --xp 00000000 00:00 0 [vsyscall]\n");
    ASSERT_TRUE(use);
    EXPECT_EQ(use->mapped, 0x2000u + 0x21000u);
    EXPECT_EQ(use->highestEnd, 0x7ffffffff000u);
    // The size is the highest end rounded up to a power of two: 0x7ffffffff000 is one 4096-byte
    // page below 1 << 47.
    EXPECT_EQ(UserAddressSpaceSize(use->highestEnd), std::uint64_t{1} << 47);
    EXPECT_FALSE(ParseMaps(""));
    EXPECT_FALSE(ParseMaps("garbage\n"));
}

TEST(LinuxReports, TextChecks) {
    EXPECT_TRUE(IsUtf8("Ada Lovelace"));
    // Sequences of two, three and four bytes are covered.
    EXPECT_TRUE(IsUtf8("J\xc3\xb6rg \xe2\x82\xac \xf0\x9f\x98\x80"));
    EXPECT_FALSE(IsUtf8("J\xf6rg"));       // Latin-1
    EXPECT_FALSE(IsUtf8("\xc3"));          // cut short
    EXPECT_FALSE(IsUtf8("\xc0\xaf"));      // overlong
    EXPECT_FALSE(IsUtf8("\xed\xa0\x80"));  // surrogate
    // The full name is the part of the account's comment field before the first comma.
    EXPECT_EQ(FullNameOfComment("Ada Lovelace,Room 1,555,,"), "Ada Lovelace");
    EXPECT_EQ(FullNameOfComment("root"), "root");
    EXPECT_EQ(FullNameOfComment(""), "");
}

class LinuxSourceFiles : public ::testing::Test {
  protected:
    // Binary mode keeps the bytes as given. The temporary stream is closed at the end of its
    // statement, so the file is complete when the path is returned.
    std::string Write(const char* name, const std::string& bytes) {
        const std::string path =
            QDir(dir_.path()).filePath(QString::fromLatin1(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Missing() { return QDir(dir_.path()).filePath("missing").toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(LinuxSourceFiles, OrganizationFile) {
    std::string text;
    LinuxSources sources;
    // Only the first line counts, and the spaces around it are trimmed.
    sources.organizationFile = Write("organization", "  Example Works  \nsecond line\n");
    const auto key = LinuxSystemInfo(sources).OpenOwnerKey();
    ASSERT_TRUE(key);  // every process has an account entry
    ASSERT_TRUE(ReadRegistryString(*key, kOrganizationValue, text));
    EXPECT_EQ(text, "Example Works");

    sources.organizationFile = Missing();
    // The key still opens without the file; only the organization value is absent.
    EXPECT_FALSE(LinuxSystemInfo(sources).OpenOwnerKey()->QueryInfo(kOrganizationValue));

    sources.organizationFile = Write("binary", "Works \xff\xfe\n");
    // The old content shows that a failed read leaves the caller's string alone.
    text = "kept";
    EXPECT_FALSE(
        ReadRegistryString(*LinuxSystemInfo(sources).OpenOwnerKey(), kOrganizationValue, text));
    EXPECT_EQ(text, "kept");

    // The length is given because a plain literal would end at the NUL: 5 + 1 + 6 + 1 = 13 bytes.
    // The value read back ends there as well.
    sources.organizationFile = Write("nul", std::string("Works\0hidden\n", 13));
    ASSERT_TRUE(
        ReadRegistryString(*LinuxSystemInfo(sources).OpenOwnerKey(), kOrganizationValue, text));
    EXPECT_EQ(text, "Works");
}

TEST_F(LinuxSourceFiles, SystemFilesAndTheirAbsence) {
    LinuxSources sources;
    // With the first file missing, the name has to come from the fallback.
    sources.osReleaseFile = Missing();
    sources.osReleaseFallback = Write("os-release", "PRETTY_NAME=\"Example OS 7\"\n");
    // Family 4 gives type 486. As a type is known, the missing model name stays empty.
    sources.cpuInfoFile = Write("cpuinfo", "cpu family\t: 4\n");
    sources.memInfoFile = Write("meminfo", "MemTotal: 2048 kB\nMemAvailable: 1 kB\n");
    sources.mapsFile = Write("maps", "1000-2000 r--p 0 0:0 0\n");
    LinuxSystemInfo info(sources);
    EXPECT_EQ(info.Version()->kindName, "Example OS 7");
    const ProcessorReport p = info.Processors();
    EXPECT_EQ(p.type, 486u);
    EXPECT_EQ(p.modelName, std::nullopt);
    // The count is that of the running machine, since the sample lists no processors.
    EXPECT_EQ(p.count, static_cast<std::uint32_t>(sysconf(_SC_NPROCESSORS_ONLN)));
    const MemoryReport m = info.Memory();
    EXPECT_EQ(m.freePhysical, 1024u);
    EXPECT_EQ(m.freePaging, std::nullopt);
    // 2047 of 2048 kB are in use, 99.95 percent, which is rounded down.
    EXPECT_EQ(m.loadPercent, 99u);
    // The highest end, 0x2000, is already a power of two and so is the whole size; the one mapping
    // takes 0x1000 of it.
    EXPECT_EQ(m.freeVirtual, 0x2000u - 0x1000u);

    sources.osReleaseFallback = Missing();
    sources.memInfoFile = Missing();
    sources.mapsFile = Missing();
    sources.cpuInfoFile = Write("cpuinfo-arm", "processor : 0\nBogoMIPS : 50.00\n");
    LinuxSystemInfo bare(sources);
    EXPECT_EQ(bare.Version()->kindName, std::nullopt);
    // With neither a model name nor a type the architecture names the processor.
    EXPECT_TRUE(bare.Processors().modelName);
    const MemoryReport none = bare.Memory();
    // One value present among the four would make the condition true, so all must be empty.
    EXPECT_FALSE(none.freePhysical || none.freePaging || none.freeVirtual || none.loadPercent);
}

TEST(LinuxReports, ThisMachine) {
    // Built without sources, the object reads the real system, so only broad bounds can be
    // checked.
    LinuxSystemInfo info;
    const MemoryReport m = info.Memory();
    ASSERT_TRUE(m.freePhysical && m.freeVirtual && m.loadPercent);
    EXPECT_GT(*m.freePhysical, 0u);
    EXPECT_LE(*m.loadPercent, 100u);
    // A 64-bit process has far more than 4 GB of address space left.
    EXPECT_GT(*m.freeVirtual, std::uint64_t{1} << 32);
    const auto v = info.Version();
    ASSERT_TRUE(v);
    EXPECT_GT(v->major, 0u);
    EXPECT_GE(info.Processors().count, 1u);
}

}  // namespace
}  // namespace qw
