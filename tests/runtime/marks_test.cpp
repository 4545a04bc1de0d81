// The instruction comments of the translated sources: every case names its
// 68000 instruction in a comment, a known one as `// insn` (`/* insn */` in a
// macro body) and a chosen form as `/*~ insn */`, so that one grep lists every
// chosen form. Any other mark, a case without its instruction, a line
// comment inside a macro body (it would swallow the next line) and a chosen
// mark on a form that is never a choice (a routine's rts) are faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace marks_test {

namespace {

struct comment {
    bool block;        // /* */ rather than //
    bool closed;       // a block comment that ends on its line
    std::string text;  // after the opener, before the closer
};

struct line_parts {
    std::string code;  // the line without its comments (strings kept)
    std::vector<comment> comments;
    std::vector<size_t> code_at;  // position in `code` of each comment
};

// Splits one line into code and comments; `in_block` carries a block comment
// that is still open from an earlier line.
line_parts split_line(const std::string& s, bool& in_block) {
    line_parts p;
    size_t i = 0;
    if (in_block) {
        size_t end = s.find("*/");
        if (end == std::string::npos) return p;
        in_block = false;
        i = end + 2;
    }
    while (i < s.size()) {
        char ch = s[i];
        if (ch == '"' || ch == '\'') {
            size_t j = i + 1;
            while (j < s.size() && s[j] != ch) j += s[j] == '\\' ? 2 : 1;
            p.code.append(s, i, std::min(j + 1, s.size()) - i);
            i = j + 1;
        } else if (s.compare(i, 2, "//") == 0) {
            p.code_at.push_back(p.code.size());
            p.comments.push_back({false, true, s.substr(i + 2)});
            break;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t end = s.find("*/", i + 2);
            p.code_at.push_back(p.code.size());
            if (end == std::string::npos) {
                p.comments.push_back({true, false, s.substr(i + 2)});
                in_block = true;
                break;
            }
            p.comments.push_back({true, true, s.substr(i + 2, end - i - 2)});
            p.code += ' ';
            i = end + 2;
        } else {
            p.code += ch;
            i++;
        }
    }
    return p;
}

// 68000 mnemonics, without their size and without the condition of a branch,
// set or decrement-and-branch; `dc` for data words run as code. A template's
// comment may leave a part to its copies (`b<cc>.s`) or name the forms of its
// copies (`addq.w/subq.w`).
bool is_mnemonic(std::string w);
bool is_mnemonic_or_forms(std::string w) {
    w.erase(std::remove(w.begin(), w.end(), '<'), w.end());
    w.erase(std::remove(w.begin(), w.end(), '>'), w.end());
    std::istringstream in(w);
    bool any = false;
    for (std::string form; std::getline(in, form, '/');) {
        if (!is_mnemonic(form)) return false;
        any = true;
    }
    return any;
}
bool is_mnemonic(std::string w) {
    static const std::set<std::string> plain = {
        "abcd", "add",  "adda", "addi", "addq", "addx", "and",  "andi", "asl",  "asr",  "bchg", "bclr",
        "bra",  "bset", "bsr",  "btst", "chk",  "clr",  "cmp",  "cmpa", "cmpi", "cmpm", "divs", "divu",
        "eor",  "eori", "exg",  "ext",  "illegal", "jmp", "jsr", "lea", "link", "lsl",  "lsr",  "move",
        "movea", "movec", "movem", "movep", "moveq", "muls", "mulu", "nbcd", "neg", "negx", "nop", "not",
        "or",   "ori",  "pea",  "reset", "rol", "ror",  "roxl", "roxr", "rte",  "rtr",  "rts",  "sbcd",
        "stop", "sub",  "suba", "subi", "subq", "subx", "swap", "tas",  "trap", "trapv", "tst", "unlk",
        "dbra", "rtm",  "dc"};
    static const std::set<std::string> cond = {"t",  "f",  "hi", "ls", "cc", "cs", "hs", "lo", "ne", "eq",
                                               "vc", "vs", "pl", "mi", "ge", "lt", "gt", "le"};
    for (char& ch : w) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    size_t dot = w.find('.');
    if (dot != std::string::npos) {
        std::string size = w.substr(dot);
        if (size != ".b" && size != ".w" && size != ".l" && size != ".s") return false;
        w.resize(dot);
    }
    if (plain.count(w)) return true;
    if (w.size() > 1 && w[0] == 'b' && cond.count(w.substr(1)) && w != "bt" && w != "bf") return true;
    if (w.size() > 2 && w.compare(0, 2, "db") == 0 && cond.count(w.substr(2))) return true;
    if (w.size() > 1 && w[0] == 's' && cond.count(w.substr(1))) return true;
    return false;
}

// The comment gives an instruction: `// insn`, `/* insn */` or `/*~ insn */`.
bool is_instruction(const comment& k) {
    std::string t = k.text;
    if (k.block && !t.empty() && t[0] == '~') t.erase(0, 1);
    if (t.empty() || t[0] != ' ') return false;
    std::istringstream in(t);
    std::string first;
    in >> first;
    return is_mnemonic_or_forms(first);
}

// The kind of mark a comment carries, when it is not one the sources know.
std::string unknown_mark(const comment& k) {
    const std::string& t = k.text;
    if (t.find("(chosen)") != std::string::npos) return "\"(chosen)\" (a chosen form is written /*~ insn */)";
    if (!k.block) {
        if (t.empty() || t[0] == ' ' || t[0] == '/') {
            if (t.size() > 1 && t[0] == ' ' && t[1] == '~') return "\"// ~\" (a chosen form is written /*~ insn */)";
            return "";
        }
        if (t[0] == '~') return "\"//~\" (a chosen form is written /*~ insn */)";
        return "\"//" + t.substr(0, 1) + "\" (a comment opens with // and a space)";
    }
    if (t.empty()) return "";
    if (t[0] == '~') {
        if (t.size() < 2 || t[1] != ' ') return "\"/*~\" without a space after it";
        if (!k.closed) return "\"/*~\" that does not close on its line";
        return "";
    }
    if (t[0] == ' ') {
        if (t.size() > 1 && t[1] == '~') return "\"/* ~\" (a chosen form is written /*~ insn */)";
        return "";
    }
    return "\"/*" + t.substr(0, 1) + "\" (a comment opens with /* and a space, or /*~ and a space)";
}

// Forms that are never a choice, with the reason: a chosen mark on one of
// them would hide it among the chosen forms.
struct always_known {
    const char* mnemonic;
    const char* why;
};
constexpr always_known always_known_forms[] = {
    {"rts", "a called routine returns by rts"},
};

// The reason a chosen mark must not be on this comment, "" when it may.
std::string never_chosen(const comment& k) {
    if (!k.block || k.text.empty() || k.text[0] != '~') return "";
    std::istringstream in(k.text.substr(1));
    std::string first;
    in >> first;
    for (char& ch : first) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    for (const always_known& f : always_known_forms)
        if (first == f.mnemonic) return std::string("a chosen mark on ") + f.mnemonic + " (" + f.why + ")";
    return "";
}

bool is_word_char(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }

// Positions of `name(` in code, as a whole identifier.
std::vector<size_t> find_token(const std::string& code, const std::string& name) {
    std::vector<size_t> at;
    for (size_t i = code.find(name + "("); i != std::string::npos; i = code.find(name + "(", i + 1))
        if (i == 0 || !is_word_char(code[i - 1])) at.push_back(i);
    return at;
}

// Every fault of one source, as "file:line: what".
std::vector<std::string> check_source(const std::string& name, const std::string& text) {
    std::vector<std::string> faults;
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    std::vector<line_parts> parts;
    bool in_block = false;
    for (const std::string& l : lines) parts.push_back(split_line(l, in_block));
    auto where = [&](size_t n) { return name + ":" + std::to_string(n + 1) + ": "; };

    for (size_t n = 0; n < lines.size(); n++) {
        for (const comment& k : parts[n].comments) {
            std::string m = unknown_mark(k);
            if (!m.empty()) faults.push_back(where(n) + "unknown mark " + m);
            std::string c = never_chosen(k);
            if (!c.empty()) faults.push_back(where(n) + c);
        }
        std::string l = lines[n];
        while (!l.empty() && std::isspace(static_cast<unsigned char>(l.back()))) l.pop_back();
        if (!l.empty() && l.back() == '\\')
            for (const comment& k : parts[n].comments)
                if (!k.block) faults.push_back(where(n) + "a // comment in a macro body (it takes in the next line)");
    }

    // Cases: each names its instruction on its own lines, from its case to the
    // next case, the function's end, a blank or preprocessor line or a step.
    static const std::vector<std::string> stops = {"QV_AT", "QV_ATL", "QV_ROM_AT", "QV_ROM_ATL", "QV_END"};
    for (size_t n = 0; n < lines.size(); n++) {
        for (const char* tok : {"QV_AT", "QV_ATL"}) {
            for (size_t at : find_token(parts[n].code, tok)) {
                bool named = false;
                for (size_t j = 0; j < parts[n].comments.size(); j++)
                    if (parts[n].code_at[j] > at && is_instruction(parts[n].comments[j])) named = true;
                // a second case on the same line ends this one's comments there
                size_t next_on_line = std::string::npos;
                for (const std::string& s : stops)
                    for (size_t p : find_token(parts[n].code, s))
                        if (p > at) next_on_line = std::min(next_on_line, p);
                if (next_on_line != std::string::npos) {
                    named = false;
                    for (size_t j = 0; j < parts[n].comments.size(); j++)
                        if (parts[n].code_at[j] > at && parts[n].code_at[j] < next_on_line &&
                            is_instruction(parts[n].comments[j]))
                            named = true;
                } else {
                    for (size_t m = n + 1; m < lines.size() && !named; m++) {
                        std::string code = parts[m].code;
                        code.erase(0, code.find_first_not_of(" \t"));
                        bool blank = code.empty() && parts[m].comments.empty();
                        bool step = code.empty() && !parts[m].comments.empty() &&
                                    parts[m].comments[0].text.rfind(" step", 0) == 0;
                        bool stop = false;
                        for (const std::string& s : stops) stop = stop || !find_token(parts[m].code, s).empty();
                        if (blank || step || stop || (!code.empty() && code[0] == '#')) break;
                        for (const comment& k : parts[m].comments) named = named || is_instruction(k);
                    }
                }
                if (!named) faults.push_back(where(n) + "a case without its instruction comment");
            }
        }
    }
    return faults;
}

std::string translated_dir() {
    if (const char* env = std::getenv("KS_TRANSLATED_DIR")) return env;
    return std::string(KS_SOURCE_DIR) + "/translated";
}

TEST(Marks, EveryTranslatedSourceNamesEachCasesInstructionWithAKnownMark) {
    namespace fs = std::filesystem;
    std::vector<std::string> faults;
    size_t files = 0;
    std::vector<fs::path> paths;
    for (const auto& e : fs::recursive_directory_iterator(translated_dir()))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
            paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        std::string name = fs::relative(p, translated_dir()).string();
        for (std::string& f : check_source(name, text.str())) faults.push_back(f);
        files++;
    }
    EXPECT_GT(files, 100u) << "the translated sources were not found at " << translated_dir();
    std::string all;
    for (size_t i = 0; i < faults.size() && i < 2000; i++) all += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The check itself, on small sources with one fault each.
TEST(Marks, TheCheckFindsEachKindOfFault) {
    struct {
        const char* what;
        const char* text;
        const char* fault;   // part of the fault reported, "" for none
    } cases[] = {
        {"known", "    QV_AT(0x001000) SET_D(0, qv_moveq(c, 0));   // moveq #0,d0\n", ""},
        {"chosen", "    QV_AT(0x001000) SET_D(0, qv_moveq(c, 0));   /*~ moveq #0,d0 */\n", ""},
        {"known in a macro", "#define X(B) \\\n    QV_ATL(B, l0) QV_RTS(B);   /* rts */\n", ""},
        {"comment on the statement's next line",
         "    QV_AT(0x001000) qv_wr<uint16_t>(rt, 0x100000,\n        DW(0));   /*~ move.w d0,$100000 */\n", ""},
        {"a copy's forms", "    QV_ATL(B, l0) QV_BCCL(qv_cond(c, K.cc), B, B + 4, l4);   /*~ b<cc>.s/bra.s +4 */\n", ""},
        {"a data word", "    QV_AT(0x001000) master_data_word(rt, 0x001000);   // dc.w $0000\n", ""},
        {"old mark", "    QV_AT(0x001000) SET_D(0, qv_moveq(c, 0));   //~ moveq #0,d0\n", "\"//~\""},
        {"(chosen)", "    QV_AT(0x001000) QV_RTS(0x001000);   /* rts (chosen) */\n", "(chosen)"},
        {"tilde apart", "    QV_AT(0x001000) QV_RTS(0x001000);   // ~ rts\n", "\"// ~\""},
        {"no space", "    QV_AT(0x001000) QV_RTS(0x001000);   /*rts */\n", "\"/*r\""},
        {"unclosed chosen", "    QV_AT(0x001000) QV_RTS(0x001000);   /*~ rts\n*/\n", "does not close"},
        {"no comment", "    QV_AT(0x001000) QV_RTS(0x001000);\n", "without its instruction"},
        {"prose only", "    QV_AT(0x001000) QV_RTS(0x001000);   // back to the caller\n", "without its instruction"},
        {"a step is not the case's",
         "    QV_AT(0x001000) QV_RTS(0x001000);\n    // step: rts\n", "without its instruction"},
        {"two cases, one comment",
         "    QV_AT(0x001000) f(); QV_AT(0x001002) g();   // nop\n", "without its instruction"},
        {"a chosen rts", "    QV_AT(0x001000) QV_RTS(0x001000);   /*~ rts */\n", "a chosen mark on rts"},
        {"a chosen rts with a note", "    QV_AT(0x001000) QV_RTS(0x001000);   /*~ rts (after a run) */\n",
         "a chosen mark on rts"},
        {"a chosen rts in a macro", "#define X(B) \\\n    QV_ATL(B, l0) QV_RTS(B);   /*~ rts */\n", "a chosen mark on rts"},
        {"a known rts with a note", "    QV_AT(0x001000) QV_RTS(0x001000);   // rts (after a run)\n", ""},
        {"a chosen branch to an rts", "    QV_AT(0x001000) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001000, 0x001004);   /*~ beq.s rts */\n",
         ""},
        {"line comment in a macro", "#define X(B) \\\n    QV_ATL(B, l0) QV_RTS(B);   // rts \\\n", "macro body"},
    };
    for (const auto& k : cases) {
        std::vector<std::string> f = check_source("t.cpp", k.text);
        std::string all;
        for (const std::string& s : f) all += s + "\n";
        if (*k.fault == 0) {
            EXPECT_TRUE(f.empty()) << k.what << ":\n" << all;
        } else {
            EXPECT_FALSE(f.empty()) << k.what;
            EXPECT_NE(all.find(k.fault), std::string::npos) << k.what << ":\n" << all;
        }
    }
}

}  // namespace

}  // namespace marks_test
