// ROM table (docs/ROM_CHECKSUMS, built in as board_rom_table_text) and the
// ROM loader: the 68000 ROM pairs go into board_mem as 16-bit words, every
// other ROM of the table is kept as the file's bytes for its part.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "board/board_int.h"

// docs/ROM_CHECKSUMS as its bytes stand (board_rom_table_size of them).
extern const char board_rom_table_text[];
extern const size_t board_rom_table_size;

namespace {

board_rom_entry board_roms[BOARD_ROM_MAX];
int board_rom_count = -1;   // -1: the built-in table is not parsed yet
std::vector<uint8_t> board_opt_images[BOARD_ROM_MAX];

// The 68000 ROM pairs and where they go.
struct board_rom_pair {
    const char* even;
    const char* odd;
    const char* what;
    uint16_t* dest;
    uint32_t words;
};
const board_rom_pair board_pairs[] = {
    {"mprog-even", "mprog-odd", "the master program", board_mem.mprog, sizeof board_mem.mprog / 2},
    {"sprog-even", "sprog-odd", "the slave program", board_mem.sprog, sizeof board_mem.sprog / 2},
    {"data-even", "data-odd", "the data ROM", board_mem.data, sizeof board_mem.data / 2},
    {"data2-even", "data2-odd", "the second data ROM", board_mem.data2, sizeof board_mem.data2 / 2},
};

bool board_rom_pair_role(const char* role) {
    for (const board_rom_pair& p : board_pairs)
        if (!std::strcmp(role, p.even) || !std::strcmp(role, p.odd)) return true;
    return false;
}

// The size the board fixes for a role's ROM (its chips' size), 0 when the
// table's size serves.
uint32_t board_rom_fixed(const char* role) {
    for (const board_rom_pair& p : board_pairs)
        if (!std::strcmp(role, p.even) || !std::strcmp(role, p.odd)) return p.words;
    return std::strcmp(role, "dsp") ? 0 : uint32_t(BOARD_DSP_ROM_SIZE);
}

// The roles the program knows, in the order its messages name them, with
// the most bytes a ROM of the role may be listed with.
struct board_rom_role {
    const char* role;
    uint32_t most;
};
const board_rom_role board_roles[] = {
    {"mprog-even", BOARD_ROM_MAX_SIZE}, {"mprog-odd", BOARD_ROM_MAX_SIZE},  {"sprog-even", BOARD_ROM_MAX_SIZE},
    {"sprog-odd", BOARD_ROM_MAX_SIZE},  {"data-even", BOARD_ROM_MAX_SIZE},  {"data-odd", BOARD_ROM_MAX_SIZE},
    {"data2-even", BOARD_ROM_MAX_SIZE}, {"data2-odd", BOARD_ROM_MAX_SIZE},  {"dsp", BOARD_ROM_MAX_SIZE},
    {"io", BOARD_ROM_MAX_SIZE},         {"sound", BOARD_ROM_MAX_SIZE},      {"point", BOARD_ROM_MAX_SIZE},
    {"sprite0", BOARD_SPRITE_ROM_ROOM}, {"sprite1", BOARD_SPRITE_ROM_ROOM}, {"sprite2", BOARD_SPRITE_ROM_ROOM},
    {"sprite3", BOARD_SPRITE_ROM_ROOM}, {"sprite4", BOARD_SPRITE_ROM_ROOM}, {"sprite5", BOARD_SPRITE_ROM_ROOM},
    {"sprite6", BOARD_SPRITE_ROM_ROOM}, {"sprite7", BOARD_SPRITE_ROM_ROOM},
};

// One blank-separated field of a line: n bytes at p.
struct board_rom_text {
    const char* p;
    size_t n;
};

bool board_rom_is(board_rom_text f, const char* word) {
    return f.n == std::strlen(word) && !std::memcmp(f.p, word, f.n);
}

// A file or zip name: letters, digits, '.', '_', '-' and '+', not starting
// with '.'.
bool board_rom_name_ok(board_rom_text f) {
    if (f.n == 0 || f.p[0] == '.') return false;
    for (size_t i = 0; i < f.n; i++) {
        char ch = f.p[i];
        bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                  ch == '_' || ch == '.' || ch == '+';
        if (!ok) return false;
    }
    return true;
}

// A size field: decimal digits (a leading zero changes nothing), or 0x or 0X
// and hexadecimal digits; nothing else (no sign, no blank), from 1 to
// BOARD_ROM_MAX_SIZE.
bool board_rom_size(board_rom_text f, uint32_t* size) {
    const char* s = f.p;
    const char* end = f.p + f.n;
    int base = 10;
    if (end - s >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) base = 16, s += 2;
    if (s == end) return false;
    uint32_t v = 0;
    for (; s < end; s++) {
        char ch = *s;
        int d = ch >= '0' && ch <= '9' ? ch - '0'
                : base == 16 && ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                : base == 16 && ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                       : -1;
        if (d < 0) return false;
        v = v * uint32_t(base) + uint32_t(d);
        if (v > BOARD_ROM_MAX_SIZE) return false;   // before it could wrap
    }
    if (v == 0) return false;
    *size = v;
    return true;
}

// A byte that may not stand in a line: the C0 controls but the tab, and DEL.
bool board_rom_control(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// One line [p, end) (without its line end) into *e: 1 = an entry, 0 = blank
// or comment, -1 = not usable, with the first thing that is wrong (the
// field and its value) in *why.
int board_rom_line(const char* p, const char* end, board_rom_entry* e, std::string* why) {
    for (const char* c = p; c < end; c++)
        if (board_rom_control((unsigned char)*c)) {
            char shown[8];
            if (*c == '\r')
                std::snprintf(shown, sizeof shown, "\\r");
            else
                std::snprintf(shown, sizeof shown, "\\x%02X", unsigned((unsigned char)*c));
            return *why = std::string("the line holds the control character ") + shown + " at byte " +
                          std::to_string(c - p + 1), -1;
        }
    while (p < end && (*p == ' ' || *p == '\t')) p++;
    if (p == end || *p == '#') return 0;
    *e = board_rom_entry{};
    board_rom_text f[6] = {};   // role, file, size, need, zip and one more
    int fields = 0;
    while (p < end && fields < 6) {
        const char* s = p;
        while (p < end && *p != ' ' && *p != '\t') p++;
        f[fields++] = {s, size_t(p - s)};
        while (p < end && (*p == ' ' || *p == '\t')) p++;
    }
    const board_rom_text role = f[0], file = f[1], size = f[2], need = f[3], zip = f[4];

    const board_rom_role* known = nullptr;
    for (const board_rom_role& r : board_roles)
        if (board_rom_is(role, r.role)) known = &r;
    if (!known) {
        const size_t shown = board_text_cut(role.p, role.n, 40);   // no role is longer
        *why = "the role " + board_quoted(role.p, shown) + (shown < role.n ? "..." : "") + " is none of the program's: ";
        for (const board_rom_role& r : board_roles) *why += std::string(&r == board_roles ? "" : ", ") + r.role;
        return -1;
    }
    std::memcpy(e->role, known->role, std::strlen(known->role) + 1);

    const std::string name_rule = " may hold only letters, digits, ., _, - and +, and not begin with .";
    if (fields < 2) return *why = "the file name is missing", -1;
    if (file.n > BOARD_ROM_NAME_MAX)
        return *why = "the file name " + board_quoted(file.p, BOARD_ROM_NAME_MAX) + "... is longer than " +
                      std::to_string(BOARD_ROM_NAME_MAX) + " bytes", -1;
    if (!board_rom_name_ok(file)) return *why = "the file name " + board_quoted(file.p, file.n) + name_rule, -1;
    std::memcpy(e->file, file.p, file.n);

    if (fields < 3) return *why = "the size is missing", -1;
    uint32_t shifted = 0;
    if (!board_rom_size(size, &e->size))
        return *why = "the size " + board_quoted(size.p, size.n) + " is no number of bytes from 1 to " +
                      std::to_string(BOARD_ROM_MAX_SIZE) +
                      (fields > 3 && board_rom_size(need, &shifted) ? " (a file name cannot hold a blank)" : ""), -1;
    if (e->size > known->most)
        return *why = "the size " + board_quoted(size.p, size.n) + " is more than the " + std::to_string(known->most) +
                      " bytes of " + known->role + "'s room in the sprite image", -1;

    if (fields < 4) return *why = "the need (required or optional) is missing", -1;
    if (board_rom_is(need, "required"))
        e->required = true;
    else if (!board_rom_is(need, "optional"))
        return *why = "the need " + board_quoted(need.p, need.n) + " must be required or optional", -1;

    if (fields >= 5) {
        if (zip.n > BOARD_ROM_NAME_MAX)
            return *why = "the zip name " + board_quoted(zip.p, BOARD_ROM_NAME_MAX) + "... is longer than " +
                          std::to_string(BOARD_ROM_NAME_MAX) + " bytes", -1;
        if (!board_rom_name_ok(zip)) return *why = "the zip name " + board_quoted(zip.p, zip.n) + name_rule, -1;
        std::memcpy(e->zip, zip.p, zip.n);
    }
    if (fields == 6)
        return *why = "more than five fields (role, file name, size, need, zip): a name cannot hold a blank", -1;
    return 1;
}

void board_rom_table_init() {
    if (board_rom_count >= 0) return;
    board_rom_count = board_rom_table_parse(board_rom_table_text, board_rom_table_size, board_roms, BOARD_ROM_MAX, true);
}

// "romdir/file" into out; false when it does not fit.
bool board_rom_path(const char* romdir, const char* file, char* out, size_t cap) {
    size_t n = std::strlen(romdir);
    const char* sep = (n == 0 || romdir[n - 1] == '/') ? "" : "/";
    int len = std::snprintf(out, cap, "%s%s%s", romdir, sep, file);
    return len >= 0 && size_t(len) < cap;
}

}  // namespace

int board_read_file(const char* path, uint8_t* buf, uint32_t size, uint32_t* got, const char** why) {
    *got = 0;
    const char* unused;
    if (!why) why = &unused;
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = std::strerror(errno);
        return errno == ENOENT ? BOARD_FILE_MISSING : BOARD_FILE_UNREADABLE;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        *why = std::strerror(errno);
        close(fd);
        return BOARD_FILE_UNREADABLE;
    }
    if (!S_ISREG(st.st_mode)) {   // no devices, pipes or folders
        *why = S_ISDIR(st.st_mode) ? "a folder" : "not a regular file";
        close(fd);
        return BOARD_FILE_UNREADABLE;
    }
    uint32_t have = 0;
    while (have < size) {
        ssize_t r = read(fd, buf + have, size - have);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            *why = std::strerror(errno);
            close(fd);
            *got = have;
            return BOARD_FILE_UNREADABLE;
        }
        if (r == 0) break;
        have += uint32_t(r);
    }
    close(fd);
    *got = have;
    return have == size ? BOARD_FILE_OK : BOARD_FILE_SHORT;
}

int board_rom_table_parse(const char* text, size_t size, board_rom_entry* out, int max, bool report) {
    int n = 0, line = 0;
    const char* stop = text + size;
    const char* p = text;
    if (size >= 3 && !std::memcmp(p, "\xEF\xBB\xBF", 3)) p += 3;   // the byte-order mark an editor may put first
    while (p < stop) {
        const char* end = static_cast<const char*>(std::memchr(p, '\n', size_t(stop - p)));
        if (!end) end = stop;
        const char* next = end < stop ? end + 1 : end;
        if (end > p && end[-1] == '\r') end--;   // a CR LF line end
        line++;
        board_rom_entry e;
        std::string why;
        int r = board_rom_line(p, end, &e, &why);
        for (int i = 0; r == 1 && i < n; i++)
            if (!std::strcmp(out[i].role, e.role))
                r = -1, why = "the role " + board_quoted(e.role) + " is listed twice (first on line " +
                              std::to_string(out[i].line) + ")";
        if (r == 1 && n == max) r = -1, why = "more than " + std::to_string(max) + " ROMs";
        if (r == 1) {
            e.line = line;
            out[n++] = e;
        } else if (r < 0 && report) {
            std::fprintf(stderr, "[BX7] %s line %d ignored: %s\n", BOARD_ROM_TABLE_NAME, line, why.c_str());
        }
        p = next;
    }
    return n;
}

int board_rom_table_use(const char* text, size_t size) {
    for (std::vector<uint8_t>& img : board_opt_images) std::vector<uint8_t>().swap(img);
    board_rom_count = -1;
    if (text) board_rom_count = board_rom_table_parse(text, size, board_roms, BOARD_ROM_MAX, true);
    board_rom_table_init();
    return board_rom_count;
}

int board_rom_table(const board_rom_entry** table) {
    board_rom_table_init();
    if (table) *table = board_roms;
    return board_rom_count;
}

bool board_load(const char* romdir) {
    board_rom_table_init();
    if (!romdir) romdir = "";
    for (std::vector<uint8_t>& img : board_opt_images) std::vector<uint8_t>().swap(img);
    if (*romdir) {
        struct stat st;
        if (stat(romdir, &st) != 0) {
            std::fprintf(stderr, "Kestrun needs its ROMs: %s: %s\n", board_printable(romdir).c_str(),
                         errno == ENOENT || errno == ENOTDIR ? "no such folder" : std::strerror(errno));
            return false;
        }
        if (!S_ISDIR(st.st_mode)) {
            std::fprintf(stderr, "Kestrun needs its ROMs: %s: not a folder\n", board_printable(romdir).c_str());
            return false;
        }
    }

    char path[4096];
    std::vector<uint8_t> buf;
    // Reads entry e fully into buf, or answers false after its one line: a
    // required ROM that cannot be had is a "Kestrun needs its ROMs" line, an
    // optional one that is there but unusable a "[BX7]" line (an absent
    // optional ROM is normal).
    auto fetch = [&](const board_rom_entry& e) -> bool {
        bool fits = board_rom_path(romdir, e.file, path, sizeof path);
        buf.assign(e.size, 0);
        uint32_t got = 0;
        const char* why = "the path is too long";
        int r = fits ? board_read_file(path, buf.data(), e.size, &got, &why) : BOARD_FILE_UNREADABLE;
        if (r == BOARD_FILE_OK) return true;
        if (r == BOARD_FILE_MISSING && !e.required) return false;
        const char* tag = e.required ? "Kestrun needs its ROMs: " : "[BX7] ";
        std::string shown = board_printable(fits ? path : e.file);
        if (r == BOARD_FILE_MISSING)
            std::fprintf(stderr, "%s%s not found\n", tag, shown.c_str());
        else if (r == BOARD_FILE_SHORT)
            std::fprintf(stderr, "%s%s holds %u of %u bytes\n", tag, shown.c_str(), unsigned(got), unsigned(e.size));
        else
            std::fprintf(stderr, "%scannot read %s (%s)\n", tag, shown.c_str(), why);
        return false;
    };

    // Every required ROM that is missing or short is named in this one run.
    bool ok = true;
    for (const board_rom_pair& p : board_pairs) {
        for (int half = 0; half < 2; half++) {
            const char* role = half ? p.odd : p.even;
            const board_rom_entry* e = nullptr;
            for (int i = 0; i < board_rom_count; i++)
                if (!std::strcmp(board_roms[i].role, role)) e = &board_roms[i];
            if (!e) {
                std::fprintf(stderr, "Kestrun needs its ROMs: %s has no line for %s (the %s half of %s)\n",
                             BOARD_ROM_TABLE_NAME, role, half ? "odd" : "even", p.what);
                ok = false;
                continue;
            }
            std::string wrong = board_rom_size_wrong(*e);
            if (!wrong.empty()) {
                std::fprintf(stderr, "Kestrun needs its ROMs: %s\n", wrong.c_str());
                ok = false;
                continue;
            }
            board_rom_entry need = *e;
            need.required = true;   // the 68000 programs and data cannot be left out
            if (!fetch(need)) {
                ok = false;
                continue;
            }
            // Even file: high bytes of the words; odd file: low bytes.
            for (uint32_t i = 0; i < p.words; i++)
                p.dest[i] = half ? uint16_t((p.dest[i] & 0xFF00) | buf[i]) : uint16_t((buf[i] << 8) | (p.dest[i] & 0xFF));
        }
    }
    for (int i = 0; i < board_rom_count; i++) {
        const board_rom_entry& e = board_roms[i];
        if (board_rom_pair_role(e.role)) continue;
        // A line the board cannot take is not read: the list is wrong, not
        // the file. A required ROM stops the load; for an optional one the
        // part it serves says what its absence means.
        std::string wrong = board_rom_size_wrong(e);
        if (!wrong.empty()) {
            if (e.required) std::fprintf(stderr, "Kestrun needs its ROMs: %s\n", wrong.c_str()), ok = false;
            continue;
        }
        if (fetch(e))
            board_opt_images[i].swap(buf);
        else if (e.required)
            ok = false;
    }
    return ok;
}

std::string board_rom_size_wrong(const board_rom_entry& e) {
    uint32_t fixed = board_rom_fixed(e.role);
    if (!fixed || e.size == fixed) return "";
    return std::string(BOARD_ROM_TABLE_NAME) + " line " + std::to_string(e.line) + ": the size of " +
           board_printable(e.file) + " (" + e.role + ") must be " + std::to_string(fixed) + ", not " +
           std::to_string(e.size);
}

const uint8_t* board_opt_rom(const char* role, uint32_t* size) {
    if (size) *size = 0;
    if (!role || board_rom_count < 0) return nullptr;
    for (int i = 0; i < board_rom_count; i++) {
        if (std::strcmp(board_roms[i].role, role) || board_opt_images[i].empty()) continue;
        if (size) *size = uint32_t(board_opt_images[i].size());
        return board_opt_images[i].data();
    }
    return nullptr;
}
