// Starts a program and waits until a top-level window with the given title
// is mapped on the X display. Prints three figures in milliseconds:
//   wall  from the fork to the window's MapNotify,
//   cpu   CPU time the program's threads had used by then,
//   ruhe  from the fork until the program has stopped using the CPU after
//         the map (it has painted the window and waits for input).
// Then the program is killed. Exit code 1 when the window does not appear
// within the time-out or the program ends before.
//
//   anlauf_warte "Was ist wo?" 20000 ./Ordalis
#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

double jetzt()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// CPU time of all threads of a process in ms (from the scheduler's
// nanosecond counters, not the coarse clock ticks).
double cpuZeit(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR *d = opendir(dir.c_str());
    if (!d)
        return -1;
    double summe = 0;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream f(dir + "/" + e->d_name + "/schedstat");
        unsigned long long ns = 0;
        if (f >> ns)
            summe += double(ns) / 1e6;
    }
    closedir(d);
    return summe;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

std::string eigenschaft(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t typ)
{
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, typ, 0, 1024), nullptr);
    std::string s;
    if (r) {
        s.assign(static_cast<const char *>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
        free(r);
    }
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE TIMEOUT_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string titel = argv[1];
    const double zeitlimit = std::atof(argv[2]);

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const uint32_t rootMaske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMaske);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the mask is in force

    auto passt = [&](xcb_window_t w) {
        std::string name = eigenschaft(c, w, netWmName, utf8);
        if (name.empty())
            name = eigenschaft(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        return name == titel;
    };

    const double t0 = jetzt();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    double karte = -1;
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (karte < 0) {
        if (jetzt() - t0 > zeitlimit || waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            std::fprintf(stderr, "window \"%s\" did not appear\n", titel.c_str());
            return 1;
        }
        poll(&pfd, 1, 20);
        while (xcb_generic_event_t *ev = xcb_poll_for_event(c)) {
            const uint8_t typ = ev->response_type & 0x7f;
            if (typ == XCB_CREATE_NOTIFY) {
                auto *e = reinterpret_cast<xcb_create_notify_event_t *>(ev);
                if (!e->override_redirect) {
                    // Its own MapNotify also comes after a window manager
                    // has taken the window into a frame.
                    const uint32_t maske = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(c, e->window, XCB_CW_EVENT_MASK, &maske);
                    xcb_get_window_attributes_reply_t *a =
                        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, e->window), nullptr);
                    if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && passt(e->window))
                        karte = jetzt();
                    free(a);
                }
            } else if (typ == XCB_MAP_NOTIFY) {
                auto *e = reinterpret_cast<xcb_map_notify_event_t *>(ev);
                if (karte < 0 && passt(e->window))
                    karte = jetzt();
            }
            free(ev);
        }
    }
    const double cpu = cpuZeit(pid);

    // Idle: no CPU used for 40 ms in a row.
    double letzte = cpu, ruhe = karte, stillSeit = jetzt();
    while (jetzt() - stillSeit < 40 && jetzt() - t0 < zeitlimit) {
        usleep(1000);
        const double z = cpuZeit(pid);
        if (z != letzte) {
            letzte = z;
            ruhe = stillSeit = jetzt();
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    std::printf("%.1f %.1f %.1f\n", karte - t0, cpu, ruhe - t0);
    return 0;
}
