// Waits for a process's window to show its picture and says when, to the millisecond.
//
//   paintwatch PID TIMEOUT_MS
//
// Polls the X display for a viewable top-level window whose _NET_WM_PID is PID, then reads one
// column of that window's pixels every millisecond or so until it holds more than a flat colour.
// Prints "WINDOW_ID PAINTED_AT_MS" (the window in decimal, and the wall-clock time in ms since the
// epoch at which the poll that saw the picture began, as `date +%s%3N` gives it). Exits 1 after
// TIMEOUT_MS without a painted window, 2 when the process ends first.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A window painted with the menu's picture has hundreds of colours in any column; one that is
// not painted yet has one or two.
constexpr size_t kPaintedColours = 64;

long long nowMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T *r) { return Reply<T>(r, &std::free); }

// Made if missing: on a display without a window manager nobody has made it before the program.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The viewable top-level window of the process: a child of the root, or the client inside a
// window manager's frame. Requests go out in batches, so a search costs three round trips.
xcb_window_t findWindow(xcb_connection_t *c, xcb_window_t root, xcb_atom_t pidAtom, uint32_t pid)
{
    auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t *top = xcb_query_tree_children(tree.get());
    const int n = xcb_query_tree_children_length(tree.get());

    std::vector<xcb_get_window_attributes_cookie_t> attrs;
    std::vector<xcb_query_tree_cookie_t> subtrees;
    for (int i = 0; i < n; ++i) {
        attrs.push_back(xcb_get_window_attributes(c, top[i]));
        subtrees.push_back(xcb_query_tree(c, top[i]));
    }
    std::vector<xcb_window_t> candidates;
    for (int i = 0; i < n; ++i) {
        auto a = reply(xcb_get_window_attributes_reply(c, attrs[i], nullptr));
        auto t = reply(xcb_query_tree_reply(c, subtrees[i], nullptr));
        if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        candidates.push_back(top[i]);
        if (t) {
            const xcb_window_t *inner = xcb_query_tree_children(t.get());
            candidates.insert(candidates.end(), inner, inner + xcb_query_tree_children_length(t.get()));
        }
    }

    std::vector<xcb_get_property_cookie_t> pids;
    std::vector<xcb_get_window_attributes_cookie_t> mapped;
    for (xcb_window_t w : candidates) {
        pids.push_back(xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1));
        mapped.push_back(xcb_get_window_attributes(c, w));
    }
    xcb_window_t found = XCB_WINDOW_NONE;
    for (size_t i = 0; i < candidates.size(); ++i) {
        auto p = reply(xcb_get_property_reply(c, pids[i], nullptr));
        auto a = reply(xcb_get_window_attributes_reply(c, mapped[i], nullptr));
        if (found == XCB_WINDOW_NONE && p && a && a->map_state == XCB_MAP_STATE_VIEWABLE &&
            xcb_get_property_value_length(p.get()) == 4 &&
            *static_cast<const uint32_t *>(xcb_get_property_value(p.get())) == pid)
            found = candidates[i];
    }
    return found;
}

// The number of distinct colours in the column through the middle of the window; none when the
// window is gone.
std::optional<size_t> middleColumnColours(xcb_connection_t *c, xcb_window_t w)
{
    auto g = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    if (!g)
        return std::nullopt;
    if (g->width == 0 || g->height == 0)
        return 0;
    auto img = reply(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, int16_t(g->width / 2), 0, 1, g->height, ~0u), nullptr));
    if (!img)
        return 0;
    const uint8_t *data = xcb_get_image_data(img.get());
    const int bytes = xcb_get_image_data_length(img.get());
    if (bytes < int(g->height) * 4) // only the 24- and 32-bit visuals that Xvfb and Qt use here
        return 0;
    std::vector<uint32_t> px(g->height);
    for (size_t i = 0; i < px.size(); ++i) {
        uint32_t v;
        std::memcpy(&v, data + 4 * i, 4);
        px[i] = v & 0xFFFFFFu;
    }
    std::sort(px.begin(), px.end());
    return size_t(std::unique(px.begin(), px.end()) - px.begin());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: paintwatch PID TIMEOUT_MS\n");
        return 64;
    }
    const long pid = std::strtol(argv[1], nullptr, 10);
    const long long deadline = nowMs(CLOCK_MONOTONIC) + std::strtoll(argv[2], nullptr, 10);

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "paintwatch: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");

    xcb_window_t window = XCB_WINDOW_NONE;
    size_t colours = 0;
    const timespec pause{0, 1000000};
    while (nowMs(CLOCK_MONOTONIC) < deadline) {
        const long long at = nowMs(CLOCK_REALTIME);
        if (window == XCB_WINDOW_NONE)
            window = findWindow(c, root, pidAtom, uint32_t(pid));
        if (window != XCB_WINDOW_NONE) {
            const std::optional<size_t> seen = middleColumnColours(c, window);
            if (!seen)
                window = XCB_WINDOW_NONE; // destroyed: look for its successor
            colours = seen.value_or(0);
            if (colours > kPaintedColours) {
                std::printf("%u %lld\n", window, at);
                xcb_disconnect(c);
                return 0;
            }
        }
        if (kill(pid_t(pid), 0) != 0 && errno == ESRCH) {
            std::fprintf(stderr, "paintwatch: process %ld ended before its window was painted\n", pid);
            return 2;
        }
        nanosleep(&pause, nullptr);
    }
    if (window == XCB_WINDOW_NONE)
        std::fprintf(stderr, "paintwatch: process %ld showed no window\n", pid);
    else
        std::fprintf(stderr, "paintwatch: window %u shows only %zu colours in its middle column\n", window, colours);
    xcb_disconnect(c);
    return 1;
}
