// ROM table and ROM loading, NVRAM load and save.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/board/board_fixture.h"

extern const char board_rom_table_text[];
extern const size_t board_rom_table_size;

namespace test_files {

namespace {

// A scratch folder removed with its files at the end of the test.
struct scratch_dir {
    std::string path;
    scratch_dir() {
        char tmpl[] = "/tmp/ks-board-XXXXXX";
        const char* p = mkdtemp(tmpl);
        path = p ? p : "";
    }
    ~scratch_dir() {
        if (DIR* d = opendir(path.c_str())) {
            while (dirent* e = readdir(d)) {
                std::string n = e->d_name;
                if (n == "." || n == "..") continue;
                std::string f = path + "/" + n;
                if (unlink(f.c_str()) != 0) rmdir(f.c_str());
            }
            closedir(d);
        }
        rmdir(path.c_str());
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    void put(const std::string& name, const std::vector<uint8_t>& bytes) const {
        FILE* f = std::fopen(file(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        if (!bytes.empty()) {
            ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        }
        std::fclose(f);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        if (DIR* d = opendir(path.c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.') out.push_back(e->d_name);
            closedir(d);
        }
        return out;
    }
};

const board_rom_entry* rom_entry(const char* role) {
    const board_rom_entry* t = nullptr;
    int n = board_rom_table(&t);
    for (int i = 0; i < n; i++)
        if (std::string(t[i].role) == role) return &t[i];
    return nullptr;
}

// Synthetic ROM bytes: different for every role and offset.
std::vector<uint8_t> rom_bytes(const char* role, uint32_t size) {
    uint32_t seed = 0;
    for (const char* p = role; *p; p++) seed = seed * 131 + uint8_t(*p);
    std::vector<uint8_t> b(size);
    for (uint32_t i = 0; i < size; i++) b[i] = uint8_t((i * 2654435761u + seed) >> 13);
    return b;
}

// A ROM folder with every required ROM and the DSP and I/O ROMs.
void make_rom_set(const scratch_dir& d) {
    const board_rom_entry* t = nullptr;
    int n = board_rom_table(&t);
    for (int i = 0; i < n; i++)
        if (t[i].required || std::string(t[i].role) == "dsp" || std::string(t[i].role) == "io")
            d.put(t[i].file, rom_bytes(t[i].role, t[i].size));
}

TEST(BoardRomTable, BuiltInTableListsTheBoardRoms) {
    // Every line of the built-in table is well formed.
    board_rom_entry all[BOARD_ROM_MAX];
    testing::internal::CaptureStderr();
    int n = board_rom_table_parse(board_rom_table_text, board_rom_table_size, all, BOARD_ROM_MAX, true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(n, board_rom_table(nullptr));
    const struct {
        const char* role;
        uint32_t size;
    } pairs[] = {{"mprog-even", 524288}, {"mprog-odd", 524288}, {"sprog-even", 262144}, {"sprog-odd", 262144},
                 {"data-even", 524288},  {"data-odd", 524288},  {"data2-even", 524288}, {"data2-odd", 524288}};
    for (const auto& p : pairs) {
        const board_rom_entry* e = rom_entry(p.role);
        ASSERT_NE(e, nullptr) << p.role;
        EXPECT_EQ(e->size, p.size) << p.role;
        EXPECT_TRUE(e->required) << p.role;
    }
    const board_rom_entry* dsp = rom_entry("dsp");
    ASSERT_NE(dsp, nullptr);
    EXPECT_EQ(std::string(dsp->file), "p41.bin");
    EXPECT_EQ(dsp->size, 8192u);
    EXPECT_FALSE(dsp->required);
    ASSERT_NE(rom_entry("io"), nullptr);
    EXPECT_EQ(std::string(rom_entry("io")->file), "p42.bin");
    ASSERT_NE(rom_entry("sound"), nullptr);
    EXPECT_FALSE(rom_entry("sound")->required);
}

// Each line that is not well formed is named with its line number, the
// field that is wrong and its value, and left out.
TEST(BoardRomTable, ParserKeepsOnlySafeWellFormedLines) {
    const std::string long_name(130, 'n');
    const std::string text =
        "# comment\n"
        "\n"
        "   # indented comment\n"
        "dsp       good-1.bin   0x100   required   set.zip\n"
        "io\topt_2.BIN\t64\toptional\r\n"
        "sound     ../up.bin    16      required\n"
        "sound     a/b.bin      16      required\n"
        "sound     .hidden      16      required\n"
        "sound     a\\ b        16      required\n"
        "sound     zero.bin     0       required\n"
        "sound     neg.bin      -5      required\n"
        "sound     huge.bin     999999999999 required\n"
        "sound     junk.bin     12x     required\n"
        "sound     maybe.bin    16      sometimes\n"
        "sound     short.bin    16\n"
        "sound     extra.bin    16      optional   z.zip   more\n"
        "dsp       again.bin    16      optional\n"
        "Sound     upper.bin    16      optional\n"
        "sound     my rom.bin   16      required\n"
        "sound     " + long_name + " 16 required\n"
        "sound     \"q\".bin      16      required\n"
        "sound\n"
        "point     last.bin     8       optional";
    board_rom_entry e[8];
    testing::internal::CaptureStderr();
    int n = board_rom_table_parse(text.data(), text.size(), e, 8, true);
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(n, 3);
    EXPECT_EQ(std::string(e[0].role), "dsp");
    EXPECT_EQ(std::string(e[0].file), "good-1.bin");
    EXPECT_EQ(e[0].size, 256u);
    EXPECT_TRUE(e[0].required);
    EXPECT_EQ(std::string(e[0].zip), "set.zip");
    EXPECT_EQ(e[0].line, 4);
    EXPECT_EQ(std::string(e[1].file), "opt_2.BIN");
    EXPECT_EQ(e[1].size, 64u);
    EXPECT_FALSE(e[1].required);
    EXPECT_EQ(std::string(e[1].zip), "");
    EXPECT_EQ(std::string(e[2].role), "point");
    EXPECT_EQ(e[2].line, 23);
    const std::string file_rule = " may hold only letters, digits, ., _, - and +, and not begin with .";
    const std::string size_rule = " is no number of bytes from 1 to 16777216";
    const std::string at = "[BX7] docs/ROM_CHECKSUMS line ";
    EXPECT_EQ(err, at + "6 ignored: the file name \"../up.bin\"" + file_rule + "\n" +
                       at + "7 ignored: the file name \"a/b.bin\"" + file_rule + "\n" +
                       at + "8 ignored: the file name \".hidden\"" + file_rule + "\n" +
                       at + "9 ignored: the file name \"a\\\\\"" + file_rule + "\n" +
                       at + "10 ignored: the size \"0\"" + size_rule + "\n" +
                       at + "11 ignored: the size \"-5\"" + size_rule + "\n" +
                       at + "12 ignored: the size \"999999999999\"" + size_rule + "\n" +
                       at + "13 ignored: the size \"12x\"" + size_rule + "\n" +
                       at + "14 ignored: the need \"sometimes\" must be required or optional\n" +
                       at + "15 ignored: the need (required or optional) is missing\n" +
                       at + "16 ignored: more than five fields (role, file name, size, need, zip): a name cannot "
                            "hold a blank\n" +
                       at + "17 ignored: the role \"dsp\" is listed twice (first on line 4)\n" +
                       at + "18 ignored: the role \"Sound\" is none of the program's: mprog-even, mprog-odd, "
                            "sprog-even, sprog-odd, data-even, data-odd, data2-even, data2-odd, dsp, io, sound, "
                            "point, sprite0, sprite1, sprite2, sprite3, sprite4, sprite5, sprite6, sprite7\n" +
                       at + "19 ignored: the size \"rom.bin\"" + size_rule + " (a file name cannot hold a blank)\n" +
                       at + "20 ignored: the file name \"" + long_name.substr(0, 127) +
                            "\"... is longer than 127 bytes\n" +
                       at + "21 ignored: the file name \"\\\"q\\\".bin\"" + file_rule + "\n" +
                       at + "22 ignored: the file name is missing\n");
    // A full table stops taking entries, and says so when asked.
    EXPECT_EQ(board_rom_table_parse(text.data(), text.size(), e, 1, false), 1);
    testing::internal::CaptureStderr();
    const std::string two = "dsp a.bin 1 required\nio b.bin 1 required\n";
    EXPECT_EQ(board_rom_table_parse(two.data(), two.size(), e, 1, true), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), at + "2 ignored: more than 1 ROMs\n");
}

// A line the program cannot use is named with the first field that is wrong
// (a role the program does not know, a byte that is no UTF-8 shown escaped)
// or the control character it holds, and only that line is left out: a CR
// that ends no line and a NUL byte neither break the list nor end it.
TEST(BoardRomTable, EachRefusedLineSaysWhatIsWrongInOneLine) {
    using namespace std::string_literals;
    const std::string at = "[BX7] docs/ROM_CHECKSUMS line ";
    const std::string roles =
        ": mprog-even, mprog-odd, sprog-even, sprog-odd, data-even, data-odd, data2-even, data2-odd, dsp, io, "
        "sound, point, sprite0, sprite1, sprite2, sprite3, sprite4, sprite5, sprite6, sprite7\n";
    const std::string file_rule = " may hold only letters, digits, ., _, - and +, and not begin with .\n";
    const std::string zip40 = "kestrun-sound-and-music-roms-second-set.zip";
    const std::string zip128 = std::string(124, 'z') + ".zip";
    const std::string euro = "\xE2\x82\xAC";
    auto r = [](size_t n) { return std::string(n, 'r'); };
    auto cut = [&](const std::string& shown, const char* more) {
        return at + "1 ignored: the role \"" + shown + "\"" + more + " is none of the program's" + roles;
    };
    const struct {
        std::string text;
        const char* kept;   // the roles taken, in order
        std::string err;
    } cases[] = {
        {"sprit3 kestrun-sprite3.bin 1048576 optional kestrun.zip\n", "",
         at + "1 ignored: the role \"sprit3\" is none of the program's" + roles},
        {"dps p41.bin 8192 optional orvanep41.zip\n", "", at + "1 ignored: the role \"dps\" is none of the program's" + roles},
        {"DSP p41.bin 8192 optional\n", "", at + "1 ignored: the role \"DSP\" is none of the program's" + roles},
        {"\xFF\xFE\xFD\n", "", at + "1 ignored: the role \"\\xFF\\xFE\\xFD\" is none of the program's" + roles},
        {"\xE2\x80\xAE" "dsp p41.bin 8192 optional\n", "",
         at + "1 ignored: the role \"\\u202Edsp\" is none of the program's" + roles},
        {std::string(41, 'r') + " r.bin 16 optional\n", "",
         at + "1 ignored: the role \"" + std::string(40, 'r') + "\"... is none of the program's" + roles},
        // A long role is cut at 40 bytes, never inside a UTF-8 character
        // (the euro sign is three bytes, the rocket four).
        {r(40) + " r.bin 16 optional\n", "", cut(r(40), "")},
        {r(39) + euro + " r.bin 16 optional\n", "", cut(r(39), "...")},
        {r(38) + euro + " r.bin 16 optional\n", "", cut(r(38), "...")},
        {r(37) + euro + "r r.bin 16 optional\n", "", cut(r(37) + euro, "...")},
        {r(39) + "\xF0\x9F\x9A\x80 r.bin 16 optional\n", "", cut(r(39), "...")},
        {r(38) + "\x80\x80\x80\x80 r.bin 16 optional\n", "", cut(r(38) + "\\x80\\x80", "...")},
        {"sound\n", "", at + "1 ignored: the file name is missing\n"},
        {"sound kestrun-sound.bin\r131072 optional\n", "", at + "1 ignored: the line holds the control character \\r at byte 24\n"},
        {"io p42.bin 16384 optional\r\r\n", "", at + "1 ignored: the line holds the control character \\r at byte 26\n"},
        {"io p42.bin\v16384 optional\n", "", at + "1 ignored: the line holds the control character \\x0B at byte 11\n"},
        {"io p42.bin 16384\v optional\n", "", at + "1 ignored: the line holds the control character \\x0B at byte 17\n"},
        {"io p42.bin \f16384 optional\n", "", at + "1 ignored: the line holds the control character \\x0C at byte 12\n"},
        {"io p42.bin 0x\f10 optional\n", "", at + "1 ignored: the line holds the control character \\x0C at byte 14\n"},
        {"io p42.bin 16384 optional\x1b[2J\n", "", at + "1 ignored: the line holds the control character \\x1B at byte 26\n"},
        {"io p42.bin 16384\x7f optional\n", "", at + "1 ignored: the line holds the control character \\x7F at byte 17\n"},
        {"dsp p41.bin 8192 optional\0 junk\n"s, "", at + "1 ignored: the line holds the control character \\x00 at byte 26\n"},
        {"# a comment\0\n"s, "", at + "1 ignored: the line holds the control character \\x00 at byte 12\n"},
        {"sound k\xFFsound.bin 131072 optional\n", "", at + "1 ignored: the file name \"k\\xFFsound.bin\"" + file_rule},
        {"sound kestrun-sound.bin 131072 optional kestrun\xFE.zip\n", "",
         at + "1 ignored: the zip name \"kestrun\\xFE.zip\"" + file_rule},
        {"sound kestrun-sound.bin 131072 \xFF\n", "", at + "1 ignored: the need \"\\xFF\" must be required or optional\n"},
        {"sound kestrun-sound.bin 131072 optional " + zip40 + "\n", "sound", ""},
        {"sound kestrun-sound.bin 131072 optional " + zip128 + "\n", "",
         at + "1 ignored: the zip name \"" + zip128.substr(0, 127) + "\"... is longer than 127 bytes\n"},
        {"sprite3 s3.bin 0x100001 optional\n", "",
         at + "1 ignored: the size \"0x100001\" is more than the 1048576 bytes of sprite3's room in the sprite image\n"},
        {"sprite3 s3.bin 0x100000 optional", "sprite3", ""},
        // A byte-order mark before the first line is no part of it; later, it is.
        {"\xEF\xBB\xBF" "dsp p41.bin 8192 optional\n\xEF\xBB\xBF" "io p42.bin 16384 optional\n", "dsp",
         at + "2 ignored: the role \"\xEF\xBB\xBFio\" is none of the program's" + roles},
        // Line ends CR LF, a lone CR and a NUL: the lines after them are read.
        {"dsp p41.bin 8192 optional\r\nsound a.bin\r1 optional\nio p42.bin 16384 optional\0\npoint pt.bin 16 optional\r"s,
         "dsp point",
         at + "2 ignored: the line holds the control character \\r at byte 12\n" + at +
             "3 ignored: the line holds the control character \\x00 at byte 26\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(board_printable(c.text.data(), c.text.size()));
        board_rom_entry e[4];
        testing::internal::CaptureStderr();
        int n = board_rom_table_parse(c.text.data(), c.text.size(), e, 4, true);
        std::string err = testing::internal::GetCapturedStderr();
        std::string kept;
        for (int i = 0; i < n; i++) kept += (i ? " " : "") + std::string(e[i].role);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(err, c.err);
    }
}

// The size field is decimal digits (a leading zero keeps it decimal) or 0x
// and hexadecimal digits, from 1 to 16777216, and nothing else: any other
// field is named in its line and the line is left out.
TEST(BoardRomTable, SizeIsDecimalOrHexadecimalWith0x) {
    const struct {
        const char* field;
        uint32_t size;   // 0: the line is left out
    } cases[] = {
        {"131072", 131072},     {"0131072", 131072},     {"0524288", 524288},   {"00016", 16},
        {"0x20000", 131072},    {"0X20000", 131072},     {"0x0020000", 131072}, {"0xaBcD", 0xABCD},
        {"16777216", 16777216}, {"0x1000000", 16777216}, {"1", 1},              {"0x1", 1},
        {"16777217", 0},        {"0x1000001", 0},        {"016777217", 0},      {"0", 0},
        {"000", 0},             {"0x0", 0},              {"0x", 0},             {"0X", 0},
        {"x10", 0},             {"0x0x10", 0},           {"+16", 0},            {"-16", 0},
        {"+0x10", 0},           {"0x+10", 0},            {"0x-10", 0},          {"-0", 0},
        {"12x", 0},             {"0x1g", 0},             {"0b101", 0},          {"0o17", 0},
        {"1e3", 0},             {"16.", 0},              {"1_024", 0},
        {"\xef\xbc\x91\xef\xbc\x96", 0},   // "16" in full-width digits
        // 2^32 + 16 and 2^64 + 16: no wrap-around brings them into range.
        {"4294967312", 0},      {"0x100000010", 0},      {"18446744073709551632", 0},
        {"0x10000000000000010", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(board_printable(c.field));
        std::string line = std::string("sound rom.bin ") + c.field + " required\n";
        board_rom_entry e[1];
        testing::internal::CaptureStderr();
        int n = board_rom_table_parse(line.data(), line.size(), e, 1, true);
        std::string err = testing::internal::GetCapturedStderr();
        if (c.size) {
            ASSERT_EQ(n, 1) << err;
            EXPECT_EQ(e[0].size, c.size);
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(n, 0);
            EXPECT_EQ(err, "[BX7] docs/ROM_CHECKSUMS line 1 ignored: the size " + board_quoted(c.field) +
                               " is no number of bytes from 1 to 16777216\n");
        }
    }
    // No size at all: the line names the field.
    board_rom_entry e[1];
    testing::internal::CaptureStderr();
    const std::string no_size = "sound rom.bin\n";
    EXPECT_EQ(board_rom_table_parse(no_size.data(), no_size.size(), e, 1, true), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[BX7] docs/ROM_CHECKSUMS line 1 ignored: the size is missing\n");
}

// A table that does not list a program or data ROM with its size stops the
// load; the line says which field of which line, or that the line is not
// there, after the line that told why a line was left out. So does a DSP
// ROM marked required and listed with another size than the board's (its
// file is not read), not an I/O ROM listed shorter than its file (the I/O
// ROM's size is the list's).
TEST_F(BoardTest, ATableThatListsAProgramRomWronglySaysWhy) {
    std::string table;
    const board_rom_entry* built_in = nullptr;
    int n = board_rom_table(&built_in);
    std::vector<board_rom_entry> keep(built_in, built_in + n);
    for (const board_rom_entry& e : keep) {
        std::string role = e.role, size = std::to_string(e.size);
        if (role == "mprog-even") size = "4096";
        if (role == "dsp" || role == "io") size = "100";
        std::string file = role == "mprog-odd" ? "my mprog-odd.bin" : e.file;
        bool required = e.required || role == "dsp" || role == "io";
        table += role + " " + file + " " + size + " " + (required ? "required" : "optional") + "\n";
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(board_rom_table_use(table.data(), table.size()), n - 1);
    std::string err = testing::internal::GetCapturedStderr();
    int odd_line = 0;
    for (int i = 0; i < n; i++)
        if (std::string(keep[i].role) == "mprog-odd") odd_line = i + 1;
    EXPECT_EQ(err, "[BX7] docs/ROM_CHECKSUMS line " + std::to_string(odd_line) +
                       " ignored: the size \"mprog-odd.bin\" is no number of bytes from 1 to 16777216 (a file name "
                       "cannot hold a blank)\n");
    scratch_dir d;
    make_rom_set(d);
    int even_line = 0, dsp_line = 0;
    for (int i = 0; i < n; i++) {
        if (std::string(keep[i].role) == "mprog-even") even_line = i + 1;
        if (std::string(keep[i].role) == "dsp") dsp_line = i + 1;
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(board_load(d.path.c_str()));
    err = testing::internal::GetCapturedStderr();
    bool dsp_read = board_opt_rom("dsp", nullptr) != nullptr;
    uint32_t io_size = 0;
    board_opt_rom("io", &io_size);
    EXPECT_EQ(board_rom_table_use(nullptr, 0), n);   // the built-in table again
    EXPECT_EQ(err, "Kestrun needs its ROMs: docs/ROM_CHECKSUMS line " + std::to_string(even_line) + ": the size of " +
                       rom_entry("mprog-even")->file + " (mprog-even) must be 524288, not 4096\n" +
                       "Kestrun needs its ROMs: docs/ROM_CHECKSUMS has no line for mprog-odd (the odd half of the "
                       "master program)\n" +
                       "Kestrun needs its ROMs: docs/ROM_CHECKSUMS line " + std::to_string(dsp_line) + ": the size of " +
                       rom_entry("dsp")->file + " (dsp) must be 8192, not 100\n");
    EXPECT_FALSE(dsp_read) << "the DSP ROM listed with the wrong size was read";
    EXPECT_EQ(io_size, 100u);
}

TEST_F(BoardTest, LoadInterleavesEvenAndOddFiles) {
    scratch_dir d;
    make_rom_set(d);
    ASSERT_TRUE(board_load(d.path.c_str()));
    const struct {
        const char* even;
        const char* odd;
        const uint16_t* mem;
        uint32_t words;
    } pairs[] = {{"mprog-even", "mprog-odd", board_mem.mprog, 0x80000},
                 {"sprog-even", "sprog-odd", board_mem.sprog, 0x40000},
                 {"data-even", "data-odd", board_mem.data, 0x80000},
                 {"data2-even", "data2-odd", board_mem.data2, 0x80000}};
    for (const auto& p : pairs) {
        std::vector<uint8_t> ev = rom_bytes(p.even, p.words), od = rom_bytes(p.odd, p.words);
        uint32_t bad = 0;
        for (uint32_t i = 0; i < p.words; i++) bad += p.mem[i] != uint16_t((ev[i] << 8) | od[i]);
        EXPECT_EQ(bad, 0u) << p.even;
    }
    // Through the map: byte 2k comes from the even file, 2k + 1 from the odd.
    EXPECT_EQ(board_read(BOARD_MASTER, 0x000004, 1), rom_bytes("mprog-even", 8)[2]);
    EXPECT_EQ(board_read(BOARD_MASTER, 0x000005, 1), rom_bytes("mprog-odd", 8)[2]);
    EXPECT_EQ(board_read(BOARD_SLAVE, 0x800001, 1), rom_bytes("data-odd", 8)[0]);
    // Optional ROMs are kept as their files' bytes.
    uint32_t size = 0;
    const uint8_t* dsp = board_opt_rom("dsp", &size);
    ASSERT_NE(dsp, nullptr);
    ASSERT_EQ(size, 8192u);
    EXPECT_EQ(std::vector<uint8_t>(dsp, dsp + size), rom_bytes("dsp", 8192));
    EXPECT_NE(board_opt_rom("io", &size), nullptr);
    EXPECT_EQ(board_opt_rom("sound", &size), nullptr);   // not in the folder: the load goes on
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(board_opt_rom("mprog-even", &size), nullptr);
    EXPECT_EQ(board_opt_rom("nosuchrole", &size), nullptr);
}

// board_load(dir) with its messages in *err. Run as root, the load runs in a
// child process as the user "nobody", for whom permissions hold.
bool load_with_permissions(const std::string& dir, std::string* err) {
    if (geteuid() != 0) {
        testing::internal::CaptureStderr();
        bool ok = board_load(dir.c_str());
        *err = testing::internal::GetCapturedStderr();
        return ok;
    }
    int fds[2];
    if (pipe(fds) != 0) return ADD_FAILURE() << "no pipe", false;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        _exit(board_load(dir.c_str()) ? 0 : 1);
    }
    close(fds[1]);
    err->clear();
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) err->append(buf, size_t(n));
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) <= 1) << "the load as nobody did not run: " << st;
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// A ROM that is there but cannot be read is named with the reason: a
// required one fails the load, an optional one is left out.
TEST_F(BoardTest, AnUnreadableRomIsNamedWithTheReason) {
    struct unreadable_case {
        const char* name;
        int (*make)(const std::string&);
        std::string reason;
    };
    const unreadable_case cases[] = {
        {"folder", [](const std::string& p) { return mkdir(p.c_str(), 0755); }, "a folder"},
        {"fifo", [](const std::string& p) { return mkfifo(p.c_str(), 0644); }, "not a regular file"},
        {"looping link", [](const std::string& p) { return symlink(p.c_str(), p.c_str()); }, std::strerror(ELOOP)},
        {"closed file",
         [](const std::string& p) {
             FILE* f = std::fopen(p.c_str(), "wb");
             if (!f) return -1;
             std::fclose(f);
             return chmod(p.c_str(), 0);
         },
         std::strerror(EACCES)},
    };
    for (const unreadable_case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* role : {"mprog-even", "dsp"}) {
            scratch_dir d;
            make_rom_set(d);
            ASSERT_EQ(chmod(d.path.c_str(), 0755), 0);   // open to the other users, the ROMs too
            for (const std::string& n : d.names()) chmod(d.file(n).c_str(), 0644);
            std::string path = d.file(rom_entry(role)->file);
            ASSERT_EQ(unlink(path.c_str()), 0);
            ASSERT_EQ(c.make(path), 0) << role;
            bool required = rom_entry(role)->required;
            std::string err;
            EXPECT_EQ(load_with_permissions(d.path, &err), !required) << role;
            EXPECT_EQ(err, std::string(required ? "Kestrun needs its ROMs: " : "[BX7] ") + "cannot read " + path +
                               " (" + c.reason + ")\n");
        }
    }
}

// Values from outside are shown on one line, control characters escaped.
TEST(BoardPrintable, ControlCharactersAreEscaped) {
    const struct {
        std::string in;
        size_t n;
        std::string shown;
    } cases[] = {
        {"plain /path/rom.bin", SIZE_MAX, "plain /path/rom.bin"},
        {"A=1\nB=2", SIZE_MAX, "A=1\\nB=2"},
        {"tab\tcr\r", SIZE_MAX, "tab\\tcr\\r"},
        {"\x1b[2J\x7f\x01", SIZE_MAX, "\\x1B[2J\\x7F\\x01"},
        {"back\\slash", SIZE_MAX, "back\\\\slash"},
        {"caf\xc3\xa9 \xe2\x82\xac", SIZE_MAX, "caf\xc3\xa9 \xe2\x82\xac"},   // UTF-8 text as it is
        {"\xc2\x9b" "31m", SIZE_MAX, "\\u009B31m"},                              // a C1 control in UTF-8
        {"\x9b\xff\xc3(\xe2\x82", SIZE_MAX, "\\x9B\\xFF\\xC3(\\xE2\\x82"},           // no UTF-8
        {"\xc0\xaf\xed\xa0\x80", SIZE_MAX, "\\xC0\\xAF\\xED\\xA0\\x80"},             // overlong, surrogate
        {"KEY\n=v", 4, "KEY\\n"},
        {"\xc3\xa9", 1, "\\xC3"},
        // The line and paragraph separators and the characters that change
        // the order a line reads in; their neighbours pass as they are.
        {"a\xe2\x80\xa8" "b\xe2\x80\xa9" "c", SIZE_MAX, "a\\u2028b\\u2029c"},
        {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae", SIZE_MAX,
         "\\u202A\\u202B\\u202C\\u202D\\u202E"},
        {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", SIZE_MAX, "\\u2066\\u2067\\u2068\\u2069"},
        {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", SIZE_MAX, "\\u200E\\u200F\\u061C"},
        {"\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa\xe2\x80\x8d", SIZE_MAX,
         "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa\xe2\x80\x8d"},
    };
    for (const auto& c : cases) EXPECT_EQ(board_printable(c.in.c_str(), c.n), c.shown) << c.in;
    EXPECT_EQ(board_printable(nullptr), "");
    // Quoted: a quote inside is shown as \".
    EXPECT_EQ(board_quoted("a\" b \"c"), "\"a\\\" b \\\"c\"");
    EXPECT_EQ(board_quoted("x\ny"), "\"x\\ny\"");
}

TEST_F(BoardTest, LoadSkipsAMissingOrShortOptionalRom) {
    scratch_dir d;
    make_rom_set(d);
    ASSERT_EQ(unlink(d.file("p41.bin").c_str()), 0);
    d.put("p42.bin", rom_bytes("io", 100));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(board_load(d.path.c_str()));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(board_opt_rom("dsp", nullptr), nullptr);
    EXPECT_EQ(board_opt_rom("io", nullptr), nullptr);
    EXPECT_EQ(err, "[BX7] " + d.file("p42.bin") + " holds 100 of " + std::to_string(rom_entry("io")->size) +
                       " bytes\n");   // the absent DSP ROM is no fault
}

// ---- NVRAM ------------------------------------------------------------------

std::vector<uint8_t> read_all(const std::string& path) {
    std::vector<uint8_t> out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        int ch;
        while ((ch = std::fgetc(f)) != EOF) out.push_back(uint8_t(ch));
        std::fclose(f);
    }
    return out;
}

// An image is loaded whole or not at all; the reason comes back, worded to
// follow the path, and nothing is printed (the caller says what it does).
TEST_F(BoardTest, NvramLoadsOnlyAWholeImage) {
    scratch_dir d;
    for (int i = 0; i < BOARD_NVRAM_SIZE; i++) board_mem.nvram[i] = uint8_t(i * 7);
    std::vector<uint8_t> before(board_mem.nvram, board_mem.nvram + BOARD_NVRAM_SIZE);
    const struct {
        size_t size;
        const char* why;
    } sizes[] = {{0, "holds 0 bytes, not 8192"},
                 {1, "holds 1 byte, not 8192"},
                 {100, "holds 100 bytes, not 8192"},
                 {BOARD_NVRAM_SIZE - 1, "holds 8191 bytes, not 8192"},
                 {BOARD_NVRAM_SIZE + 1, "holds more than 8192 bytes"}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.size);
        d.put("bad.nv", std::vector<uint8_t>(c.size, 0xEE));
        std::string why;
        bool absent = true;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(board_nvram_load(d.file("bad.nv").c_str(), &why, &absent));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(why, c.why);
        EXPECT_FALSE(absent);
        EXPECT_EQ(std::vector<uint8_t>(board_mem.nvram, board_mem.nvram + BOARD_NVRAM_SIZE), before);
    }
    // Missing: "not found", and absent is set.
    std::string why;
    bool absent = false;
    EXPECT_FALSE(board_nvram_load(d.file("absent.nv").c_str(), &why, &absent));
    EXPECT_EQ(why, "not found");
    EXPECT_TRUE(absent);
    // A folder cannot be read.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(board_nvram_load(d.path.c_str(), &why, &absent));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(why, "cannot be read (a folder)");
    EXPECT_FALSE(absent);
    EXPECT_FALSE(board_nvram_load(d.path.c_str()));   // without asking why
    std::vector<uint8_t> good(BOARD_NVRAM_SIZE);
    for (int i = 0; i < BOARD_NVRAM_SIZE; i++) good[i] = uint8_t(i ^ 0x5A);
    d.put("good.nv", good);
    EXPECT_TRUE(board_nvram_load(d.file("good.nv").c_str(), &why));
    EXPECT_EQ(why, "");
    EXPECT_EQ(std::vector<uint8_t>(board_mem.nvram, board_mem.nvram + BOARD_NVRAM_SIZE), good);
}

TEST_F(BoardTest, NvramSaveReplacesTheFileThroughATempFile) {
    scratch_dir d;
    d.put("kbrd.nv", std::vector<uint8_t>(10, 1));   // an old, broken image is replaced whole
    for (int i = 0; i < BOARD_NVRAM_SIZE; i++) board_mem.nvram[i] = uint8_t(i * 3);
    ASSERT_TRUE(board_nvram_save(d.file("kbrd.nv").c_str()));
    EXPECT_EQ(read_all(d.file("kbrd.nv")), std::vector<uint8_t>(board_mem.nvram, board_mem.nvram + BOARD_NVRAM_SIZE));
    EXPECT_EQ(d.names(), std::vector<std::string>{"kbrd.nv"});
    // A target that cannot be replaced (a folder) fails and leaves no temp file.
    ASSERT_EQ(mkdir(d.file("dir.nv").c_str(), 0755), 0);
    EXPECT_FALSE(board_nvram_save(d.file("dir.nv").c_str()));
    std::vector<std::string> names = d.names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"dir.nv", "kbrd.nv"}));
    EXPECT_FALSE(board_nvram_save(d.file("no/such/folder.nv").c_str()));
    EXPECT_FALSE(board_nvram_save(""));
}

// Under a limit on the size of the files written (`ulimit -f`), with SIGXFSZ
// ignored as the program has it, a save that would pass the limit fails: the
// old image stays as it was and no temporary is left.
TEST_F(BoardTest, NvramSavePastAFileSizeLimitFailsWithoutATemporary) {
    scratch_dir d;
    const std::vector<uint8_t> old_image(10, 1);
    d.put("kbrd.nv", old_image);
    for (int i = 0; i < BOARD_NVRAM_SIZE; i++) board_mem.nvram[i] = uint8_t(i * 5);
    std::string path = d.file("kbrd.nv");
    pid_t pid = fork();
    if (pid == 0) {
        struct sigaction ign = {};
        ign.sa_handler = SIG_IGN;
        rlimit lim{BOARD_NVRAM_SIZE / 2, BOARD_NVRAM_SIZE / 2};
        if (sigaction(SIGXFSZ, &ign, nullptr) != 0 || setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(126);
        _exit(board_nvram_save(path.c_str()) ? 1 : 0);
    }
    ASSERT_GT(pid, 0);
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    ASSERT_TRUE(WIFEXITED(st)) << "ended by signal " << (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
    EXPECT_EQ(WEXITSTATUS(st), 0) << "the save did not fail";
    EXPECT_EQ(read_all(path), old_image);
    EXPECT_EQ(d.names(), std::vector<std::string>{"kbrd.nv"});
}

// The temporary file is a new one of the save's own: a link standing at the
// name an earlier save used ("<path>.tmp") or at the image's name is not
// followed, the files they point to stay as they were, and the image is a
// regular file made as any new file of the user (0666 less the umask).
TEST_F(BoardTest, NvramSaveFollowsNoLink) {
    scratch_dir d;
    const std::vector<uint8_t> victim(100, 0xEE), other(200, 0xDD);
    d.put("victim", victim);
    d.put("other", other);
    ASSERT_EQ(symlink(d.file("victim").c_str(), d.file("good.nv.tmp").c_str()), 0);
    ASSERT_EQ(symlink(d.file("other").c_str(), d.file("good.nv").c_str()), 0);
    for (int i = 0; i < BOARD_NVRAM_SIZE; i++) board_mem.nvram[i] = uint8_t(i * 7 + 1);
    mode_t old = umask(027);
    bool saved = board_nvram_save(d.file("good.nv").c_str());
    umask(old);
    ASSERT_TRUE(saved);
    struct stat st;
    ASSERT_EQ(lstat(d.file("good.nv").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(read_all(d.file("good.nv")), std::vector<uint8_t>(board_mem.nvram, board_mem.nvram + BOARD_NVRAM_SIZE));
    EXPECT_EQ(read_all(d.file("victim")), victim);
    EXPECT_EQ(read_all(d.file("other")), other);
    ASSERT_EQ(lstat(d.file("good.nv.tmp").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    std::vector<std::string> names = d.names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"good.nv", "good.nv.tmp", "other", "victim"}));
}

TEST_F(BoardTest, NvramSumByte) {
    for (int i = 0; i < 22; i++) board_mem.nvram[i] = uint8_t(0x10 + i);   // sum 0x10*22 + 231 = 583
    board_mem.nvram[23] = 0x77;
    board_nvram_fix_sum();
    EXPECT_EQ(board_mem.nvram[22], uint8_t(583 & 0xFF));
    EXPECT_EQ(board_mem.nvram[23], 0x77);
    // Seen through the master's NVRAM window.
    EXPECT_EQ(board_read(BOARD_MASTER, 0x180000 + 2 * 22, 2), uint32_t(583 & 0xFF));
}

}  // namespace

}  // namespace test_files
