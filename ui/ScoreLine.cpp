// ScoreLine: counting the pending points into the displayed score, and the line's text.
#include "ui/ScoreLine.h"

#include <cstdio>

bool ScoreLine::advance(ScoreMode mode, int score, int pathBonus, int pendingBonus, float dt) {
    // Snapshot for the change test at the end; delay and step changes alone never count as a
    // change.
    const ScoreLine before = *this;
    // Idle: take the game's pending values while it reports any; once it reports none but some are
    // still held, start counting after kDelay.
    if (!counting) {
        if (path == 0 && bonus == 0) {
            shown = score;
            path = pathBonus;
            bonus = pendingBonus;
        } else if (pathBonus != 0 || pendingBonus != 0) {
            path = pathBonus;
            bonus = pendingBonus;
        } else {
            counting = true;
            delay = kDelay;
            step = 1.0f;
        }
    } else if (delay > 0.0f) {
        delay -= dt;
    } else {
        const int n = int(step); // the step only grows from 1, so truncation gives at least 1
        // Rudazad Ireroz first moves the bonus into the path, then the path into the score,
        // restarting the step at 1 between the two.
        if (mode == ScoreMode::RudazadIreroz && bonus > 0) {
            const int moved = n < bonus ? n : bonus;
            bonus -= moved;
            path += moved;
            step *= kStepGrowth;
            if (bonus == 0)
                step = 1.0f;
        } else {
            // Moves grow with the step as 1, 1, 2, 3, 5 and are capped by what is left: a path of
            // 10 drains as 1, 1, 2, 3, then the last 3.
            if (path > 0) {
                const int moved = n < path ? n : path;
                path -= moved;
                shown += moved;
                if (shown > score)
                    shown = score;
            }
            step *= kStepGrowth;
            // Once the path is empty everything snaps to the game's score and counting stops.
            if (path <= 0) {
                path = 0;
                bonus = 0;
                shown = score;
                counting = false;
            }
        }
    }
    return before.shown != shown || before.path != path || before.bonus != bonus;
}

void ScoreLine::format(ScoreMode mode, char (&out)[kTextSize]) const {
    // Classic matches neither branch and keeps this empty string.
    out[0] = '\0';
    if (mode == ScoreMode::RudazadIreroz) {
        if (path > 0 && bonus > 0)
            std::snprintf(out, kTextSize, "Score %d + %d + %d bonus", shown, path, bonus);
        else if (path > 0)
            std::snprintf(out, kTextSize, "Score %d + %d", shown, path);
        else if (bonus > 0)
            std::snprintf(out, kTextSize, "Score %d + %d bonus", shown, bonus);
        else
            std::snprintf(out, kTextSize, "Score %d", shown);
    } else if (mode == ScoreMode::RizeredEded) {
        if (path != 0) {
            // Rizered Eded shows bonus as a tier of marks: 1 gives one, 2 gives two, 3 or more
            // gives three.
            const char* marks = bonus <= 0 ? "" : bonus == 1 ? "!" : bonus == 2 ? "!!" : "!!!";
            std::snprintf(out, kTextSize, "Score %d + %d%s", shown, path, marks);
        } else {
            std::snprintf(out, kTextSize, "Score %d", shown);
        }
    }
}
