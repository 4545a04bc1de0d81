// The NVRAM image: loaded whole or not at all, saved through a temporary
// file and rename so that a crash never leaves half an image.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "board/board_int.h"

// On failure board_mem.nvram keeps its old contents and *why holds the reason; *absent turns true
// only when the file does not exist, so a caller can tell that from a damaged image.
bool board_nvram_load(const char* path, std::string* why, bool* absent) {
    if (absent) *absent = false;
    std::string unused;
    if (!why) why = &unused;
    why->clear();
    if (!path || !*path) {
        *why = "no file named";
        return false;
    }
    // One byte of room beyond the image exposes a file that is too long. A file of the right size
    // therefore comes back as BOARD_FILE_SHORT, which is why only the count in got decides below.
    uint8_t buf[BOARD_NVRAM_SIZE + 1];
    uint32_t got = 0;
    const char* reason = "";
    int r = board_read_file(path, buf, sizeof buf, &got, &reason);
    if (r == BOARD_FILE_MISSING) {
        if (absent) *absent = true;
        *why = "not found";
        return false;
    }
    if (r == BOARD_FILE_UNREADABLE) {
        *why = std::string("cannot be read (") + reason + ")";
        return false;
    }
    if (got != BOARD_NVRAM_SIZE) {
        *why = got > BOARD_NVRAM_SIZE ? "holds more than " + std::to_string(BOARD_NVRAM_SIZE) + " bytes"
                                      : "holds " + std::to_string(got) + (got == 1 ? " byte" : " bytes") + ", not " +
                                            std::to_string(BOARD_NVRAM_SIZE);
        return false;
    }
    std::memcpy(board_mem.nvram, buf, BOARD_NVRAM_SIZE);
    return true;
}

bool board_nvram_save(const char* path) {
    if (!path || !*path) return false;
    std::string tmp;
    int fd = board_temp_create(path, &tmp);
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = true;
    // write may take only part of the bytes, so the loop goes on from done; an interrupted call is
    // repeated.
    while (done < BOARD_NVRAM_SIZE) {
        ssize_t w = write(fd, board_mem.nvram + done, BOARD_NVRAM_SIZE - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            ok = false;
            break;
        }
        done += size_t(w);
    }
    // The data is flushed before the commit, so the rename cannot put a name on bytes not yet
    // written out.
    if (ok && fsync(fd) != 0) ok = false;
    // Runs after a failed write too, so the descriptor is not leaked.
    if (close(fd) != 0) ok = false;
    if (!ok) {
        board_temp_discard(tmp);
        return false;
    }
    return board_temp_commit(tmp, path);
}

// Byte 22 takes the sum of bytes 0-21 modulo 256: 22 bytes of 0x10 add up to 0x160 and store 0x60.
void board_nvram_fix_sum() {
    unsigned sum = 0;
    for (int i = 0; i < 22; i++) sum += board_mem.nvram[i];
    board_mem.nvram[22] = uint8_t(sum);
}
