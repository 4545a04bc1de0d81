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

extern const char board_rom_table_text[];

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

bool board_rom_name_ok(const char* s, bool file) {
    if (!*s || (file && s[0] == '.')) return false;
    for (; *s; s++) {
        char ch = *s;
        bool ok = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
        if (file) ok = ok || (ch >= 'A' && ch <= 'Z') || ch == '.' || ch == '+';
        if (!ok) return false;
    }
    return true;
}

// Splits the next blank-separated field of [*p, end) into out (cap bytes
// with the terminator): 1 when there is one, 0 when the line has no more,
// -1 when it is too long (out then holds as much of it as fits).
int board_rom_field(const char** p, const char* end, char* out, size_t cap) {
    const char* s = *p;
    while (s < end && (*s == ' ' || *s == '\t' || *s == '\r')) s++;
    const char* f = s;
    while (s < end && *s != ' ' && *s != '\t' && *s != '\r') s++;
    *p = s;
    size_t n = size_t(s - f);
    size_t kept = n < cap ? n : cap - 1;
    std::memcpy(out, f, kept);
    out[kept] = 0;
    return n == 0 ? 0 : n < cap ? 1 : -1;
}

// A size field: decimal digits (a leading zero changes nothing), or 0x or 0X
// and hexadecimal digits; nothing else (no sign, no blank), from 1 to
// BOARD_ROM_MAX_SIZE.
bool board_rom_size(const char* s, uint32_t* size) {
    int base = 10;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) base = 16, s += 2;
    if (!*s) return false;
    uint32_t v = 0;
    for (; *s; s++) {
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

// One line into *e: 1 = an entry, 0 = blank or comment, -1 = malformed, with
// what is wrong (the field and its value) in *why.
int board_rom_line(const char* p, const char* end, board_rom_entry* e, std::string* why) {
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r')) p++;
    if (p == end || *p == '#') return 0;
    *e = board_rom_entry{};
    char size[24], need[16], extra[8];
    struct field {
        const char* name;
        char* out;
        size_t cap;
    };
    const field fields[] = {{"the role", e->role, sizeof e->role},
                            {"the file name", e->file, sizeof e->file},
                            {"the size", size, sizeof size},
                            {"the need (required or optional)", need, sizeof need}};
    for (const field& f : fields) {
        int r = board_rom_field(&p, end, f.out, f.cap);
        if (r == 0) return *why = std::string(f.name) + " is missing", -1;
        if (r < 0)
            return *why = std::string(f.name) + " " + board_quoted(f.out) + "... is longer than " +
                          std::to_string(f.cap - 1) + " bytes", -1;
    }
    int zip = board_rom_field(&p, end, e->zip, sizeof e->zip);
    if (zip < 0)
        return *why = "the zip name " + board_quoted(e->zip) + "... is longer than " +
                      std::to_string(sizeof e->zip - 1) + " bytes", -1;
    if (zip > 0 && board_rom_field(&p, end, extra, sizeof extra) != 0)
        return *why = "more than five fields (role, file name, size, need, zip): a name cannot hold a blank", -1;
    if (!board_rom_name_ok(e->role, false))
        return *why = "the role " + board_quoted(e->role) + " may hold only a-z, 0-9, - and _", -1;
    if (!board_rom_name_ok(e->file, true))
        return *why = "the file name " + board_quoted(e->file) +
                      " may hold only letters, digits, ., _, - and +, and not begin with .", -1;
    if (zip > 0 && !board_rom_name_ok(e->zip, true))
        return *why = "the zip name " + board_quoted(e->zip) +
                      " may hold only letters, digits, ., _, - and +, and not begin with .", -1;
    uint32_t shifted = 0;
    if (!board_rom_size(size, &e->size))
        return *why = "the size " + board_quoted(size) + " is no number of bytes from 1 to " +
                      std::to_string(BOARD_ROM_MAX_SIZE) +
                      (board_rom_size(need, &shifted) ? " (a file name cannot hold a blank)" : ""), -1;
    if (!std::strcmp(need, "required"))
        e->required = true;
    else if (std::strcmp(need, "optional"))
        return *why = "the need " + board_quoted(need) + " must be required or optional", -1;
    return 1;
}

void board_rom_table_init() {
    if (board_rom_count >= 0) return;
    board_rom_count = board_rom_table_parse(board_rom_table_text, board_roms, BOARD_ROM_MAX, true);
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

int board_rom_table_parse(const char* text, board_rom_entry* out, int max, bool report) {
    int n = 0, line = 0;
    for (const char* p = text; *p;) {
        const char* end = std::strchr(p, '\n');
        if (!end) end = p + std::strlen(p);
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
        p = *end ? end + 1 : end;
    }
    return n;
}

int board_rom_table_use(const char* text) {
    for (std::vector<uint8_t>& img : board_opt_images) std::vector<uint8_t>().swap(img);
    board_rom_count = -1;
    if (text) board_rom_count = board_rom_table_parse(text, board_roms, BOARD_ROM_MAX, true);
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
            if (e->size != p.words) {
                std::fprintf(stderr, "Kestrun needs its ROMs: %s line %d: the size of %s (%s) must be %u, not %u\n",
                             BOARD_ROM_TABLE_NAME, e->line, board_printable(e->file).c_str(), role,
                             unsigned(p.words), unsigned(e->size));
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
        if (fetch(e))
            board_opt_images[i].swap(buf);
        else if (e.required)
            ok = false;
    }
    return ok;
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
