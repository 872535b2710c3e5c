// The browser's file transfers: Export offers a download through a link to a Blob; Import opens the file
// picker and reads the chosen file in the page's script, refusing one over the limit before reading it. The
// page's memory is shared between threads, so a download gets its own copy of the bytes (a Blob cannot be
// made from shared memory). Uploads are answered through the main-thread dispatcher, in a frame as
// everything else the game hears.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <map>

#include "engine/app/UserFiles.h"
#include "engine/rx/MainThreadDispatcher.h"

extern "C" EMSCRIPTEN_KEEPALIVE void sixages_user_file_read(int id, const char* bytes, std::size_t length,
                                                            const char* error);

// clang-format off
EM_JS_DEPS(sixages_user_files, "$UTF8ToString,$stringToNewUTF8,malloc,free");
EM_JS(void, sixages_download, (const char* name, const char* bytes, std::size_t length), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: "application/json"});
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

EM_JS(void, sixages_pick_file, (int id, double maxBytes), {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".json,application/json";
    input.style.display = "none";
    const answer = (bytes, error) => {
        input.remove();
        const data = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, data);
        const text = stringToNewUTF8(error);
        _sixages_user_file_read(id, data, bytes.length, text);
        _free(data);
        _free(text);
    };
    input.addEventListener("cancel", () => input.remove());
    input.addEventListener("change", async () => {
        const file = input.files && input.files[0];
        if (!file) return input.remove();
        if (file.size > maxBytes) {
            return answer(new Uint8Array(0), file.name + " holds " + file.size + " bytes, more than the limit of " + maxBytes);
        }
        try {
            answer(new Uint8Array(await file.arrayBuffer()), "");
        } catch (error) {
            answer(new Uint8Array(0), "cannot read " + file.name + ": " + error.message);
        }
    });
    document.body.appendChild(input);
    input.click();
});
// clang-format on

namespace sixages {
namespace {

std::map<int, IUserFiles::Received>& Waiting() {
    static std::map<int, IUserFiles::Received> waiting;
    return waiting;
}

class BrowserUserFiles final : public IUserFiles {
public:
    bool Available() const override { return true; }
    void Export(const std::string& name, const std::string& bytes) override {
        sixages_download(name.c_str(), bytes.data(), bytes.size());
    }
    void Import(std::size_t maxBytes, Received done) override {
        const int id = ++next_;
        Waiting()[id] = std::move(done);
        sixages_pick_file(id, static_cast<double>(maxBytes));
    }

private:
    int next_ = 0;
};

}  // namespace

std::shared_ptr<IUserFiles> PlatformUserFiles() {
    static const auto files = std::make_shared<BrowserUserFiles>();
    return files;
}

}  // namespace sixages

extern "C" void sixages_user_file_read(int id, const char* bytes, std::size_t length, const char* error) {
    auto& waiting = sixages::Waiting();
    const auto found = waiting.find(id);
    if (found == waiting.end())
        return;
    sixages::MainThreadDispatcher::Main().Post(
        [done = std::move(found->second), data = std::string(bytes, length), reason = std::string(error)] {
            if (done)
                done(data, reason);
        });
    waiting.erase(found);
}
