// CKSimulation: installing bodies, its files in both forms, the projection, the drawing and the ticks.
#include "simulation/simulation.h"

#include "model/text_cursor.h"
#include "platform/core/archive.h"
#include "platform/core/device_context.h"
#include "platform/core/window.h"
#include "simulation/physics_block.h"

#include <new>

// Keeps a document's bodies, marker tables and run state in step while they are replaced, stored,
// advanced and drawn. An installation goes through Prepare, which builds the new state on copies,
// then Commit, which swaps it in and raises the generation. A tick integrates, follows the merges
// in the tables, counts the message and draws when an interval is complete; the threaded form
// splits this between BeginTick and TakeJob, which refuses jobs of another generation. The repaint
// and the run's pass share DrawMarkers, which indexes the tables by body, so the marker count must
// follow the body count.
CKSimulation::CKSimulation()
    : current(kDefaultBodyCount), initial(kDefaultBodyCount), leftColors(kDefaultBodyCount + 1),
      rightColors(kDefaultBodyCount + 1) {}

// Prepare fills this by position, so the order of the members matters. After Commit it holds the
// replaced state, which is freed with it.
struct CKSimulation::Installation {
    CKBodyList initial;
    CKBodyList current;
    CKColorTable leftColors;
    CKColorTable rightColors;

    // Both tables get one marker per body and one for the centre of mass.
    void FitTables() {
        const UINT markers = current.count + 1;
        if (leftColors.count != markers)
            leftColors.SetCount(markers);
        if (rightColors.count != markers)
            rightColors.SetCount(markers);
    }
};

// The copying and resizing that can run out of memory happens here, before any member changes. The
// list may be a member of this simulation, since it is read before the swaps.
CKSimulation::Installation CKSimulation::Prepare(const CKBodyList& list) const {
    // The same assignments as made in place (initial = list, current = initial), on copies.
    Installation next{initial, current, leftColors, rightColors};
    // Reset passes `initial` itself, which the copy above already holds.
    if (&list != &initial)
        next.initial = list;
    next.current = next.initial;
    next.current.ResetRun();
    next.initial.ResetRun();
    next.FitTables();
    // Reset after merges: the markers that merges took out come back with their colours.
    if (&list == &initial && installedColors.size() == next.leftColors.count)
        for (std::uint32_t k = 0; k < next.leftColors.count; ++k)
            next.leftColors.markers[k].color = next.rightColors.markers[k].color = installedColors[k];
    return next;
}

// Runs after Prepare has read installedColors, which is cleared here because the new markers start
// a fresh record. Raising the generation makes TakeJob refuse a job copied from the bodies that
// are swapped out.
void CKSimulation::Commit(Installation& next) noexcept {
    initial.Swap(next.initial);
    current.Swap(next.current);
    leftColors.Swap(next.leftColors);
    rightColors.Swap(next.rightColors);
    ++bodiesGeneration;
    messages = 0;
    for (std::vector<POINT>& dots : goneDots)
        dots.clear();
    installedColors.clear();
    trailHistory.Clear();
}

void CKSimulation::SetBodies(const CKBodyList& list) {
    Installation next = Prepare(list);
    Commit(next);
}

std::int32_t CKSimulation::EffectiveFixedIndex() const {
    // The leading :: reaches the free function; the member of the same name would otherwise hide
    // it and the call would not compile.
    return ::EffectiveFixedIndex(fixedIndex, current.count);
}

std::optional<CKVector3> CKSimulation::ReferencePoint() const {
    return ::ReferencePoint(fixedIndex, current);
}

void CKSimulation::Install(const CKBodyList& bodies, const CKColorTable& colors, const CKScreen& readScreen,
                           const CKTimerSettings& readTimer, BYTE centerFlag, std::int32_t fixed) {
    Installation next = Prepare(bodies);
    next.rightColors = colors;
    // Store writes only the left table, so the one table read back serves both views.
    next.leftColors = next.rightColors;
    // A loaded colour table need not match the loaded bodies; the drawing indexes markers 0 ... n.
    next.FitTables();
    Commit(next);
    screen = readScreen;
    timer = readTimer;
    drawCenterOfMass = centerFlag != 0;
    fixedIndex = fixed;
    // Loaded timer values that would stop the drawing or divide by zero are brought into range.
    timer.MakeSafe();
}

// The fields carry no names here, so Load must read them in exactly this order. The physics block
// comes last because it is optional.
void CKSimulation::Store(CArchive& archive) const {
    CKValue::Store(archive);
    current.Store(archive);
    screen.Store(archive);
    timer.Store(archive);
    leftColors.Store(archive);
    archive << std::uint8_t(drawCenterOfMass ? 1 : 0);
    archive << EffectiveFixedIndex();
    if (NeedsPhysicsBlock(current))
        StorePhysicsBlock(archive, current);
}

void CKSimulation::Load(CArchive& archive) {
    CKValue::Load(archive);
    CKBodyList bodies(kDefaultBodyCount);
    CKColorTable colors(0);
    // Starts from the present screen, as the timer does below, so that whatever the read does not
    // set keeps its value.
    CKScreen readScreen = screen;
    CKTimerSettings readTimer = timer;
    bodies.Load(archive);
    readScreen.Load(archive);
    readTimer.Load(archive);
    colors.Load(archive);
    std::uint8_t centerFlag = 0;
    std::int32_t fixed = 0;
    archive >> centerFlag >> fixed;
    // Completed before Install, which copies this list into both the initial and the current
    // bodies.
    LoadPhysicsBlock(archive, bodies);
    Install(bodies, colors, readScreen, readTimer, centerFlag, fixed);
}

void CKSimulation::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    {
        // The braces end each child writer before the next section begins; the sections stand in
        // the order in which ReadText takes them.
        CKTextWriter child = writer.Child("ｵﾌﾞｼﾞｪｸﾄ");
        current.WriteText(child);
    }
    {
        CKTextWriter child = writer.Child("ｽｸﾘｰﾝ");
        screen.WriteText(child);
    }
    {
        CKTextWriter child = writer.Child("ﾀｲﾏｰ");
        timer.WriteText(child);
    }
    {
        CKTextWriter child = writer.Child("描画");
        leftColors.WriteText(child);
    }
    writer.Child("重心").WriteBool(drawCenterOfMass);
    writer.Child("固定").WriteUnsigned(std::uint32_t(EffectiveFixedIndex()));
}

void CKSimulation::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    CKBodyList bodies(kDefaultBodyCount);
    CKColorTable colors(0);
    CKScreen readScreen = screen;
    CKTimerSettings readTimer = timer;
    bodies.ReadText(reader);
    readScreen.ReadText(reader);
    readTimer.ReadText(reader);
    colors.ReadText(reader);
    const bool centerFlag = reader.ReadBool();
    const std::int32_t fixed = reader.ReadLong();
    Install(bodies, colors, readScreen, readTimer, centerFlag ? 1 : 0, fixed);
}

CKVector2 CKSimulation::ProjectBody(const CKVector3& position, const std::optional<CKVector3>& reference,
                                    Eye eye) const {
    // A body that is itself the reference point is projected from (0, 0, 0), so it stays put while
    // the others move around it.
    return screen.Project(reference ? position - *reference : position, eye);
}

// The centre of mass comes last and so lies over the bodies. The markers are passed as non-const
// because marking may change them.
template <typename Mark>
void CKSimulation::DrawMarkers(CKColorTable& table, const std::optional<CKVector3>& reference, Eye eye,
                               Mark mark) {
    const UINT n = current.count;
    for (UINT i = 0; i < n; ++i)
        mark(table.markers[i], ProjectBody(current.bodies[i].position, reference, eye), table.background);
    if (drawCenterOfMass)
        mark(table.markers[n], ProjectBody(current.CentreOfMass(), reference, eye), table.background);
}

void CKSimulation::SetKeepTrails(bool keep) {
    keepTrails = keep;
    if (!keep)
        trailHistory.Clear();
}

void CKSimulation::KeepPass(const std::optional<CKVector3>& reference) noexcept {
    try {
        const UINT n = current.count;
        const UINT marked = drawCenterOfMass ? n + 1 : n;
        // Both tables are indexed up to marked - 1 below: 3 bodies with the centre shown need 4
        // markers in each.
        if (marked > leftColors.count || marked > rightColors.count)
            return;
        std::vector<CKTrailPoint> pass;
        pass.reserve(marked);
        for (UINT i = 0; i < marked; ++i) {
            // Kept in space rather than as screen points, so that a later repaint can project the
            // pass again after the screen has changed.
            const CKVector3 position = i < n ? current.bodies[i].position : current.CentreOfMass();
            pass.push_back({reference ? position - *reference : position, leftColors.markers[i].color,
                            rightColors.markers[i].color});
        }
        trailHistory.Add(std::move(pass));
    } catch (const std::bad_alloc&) {
        trailHistory.Clear();
    }
}

// The points were reduced by the reference when they were kept, so they go straight to the screen;
// ProjectBody would subtract it a second time.
void CKSimulation::DrawKeptTrails(CDC& dc, Eye eye, const CKColorTable& table) const {
    for (const std::vector<CKTrailPoint>& pass : trailHistory.Passes())
        for (const CKTrailPoint& point : pass)
            DrawDot(dc, screen.Project(point.position, eye), eye == Eye::Left ? point.left : point.right,
                    table.background);
}

void CKSimulation::DrawAll(CDC& dc, Eye eye) {
    goneDots[int(eye)].clear(); // the view was erased
    const auto reference = ReferencePoint();
    CKColorTable& table = eye == Eye::Left ? leftColors : rightColors;
    if (keepTrails && table.Trail()) {
        // The dots of the repaint that starts the trails are their first pass.
        if (trailHistory.Empty() && (eye == Eye::Left || !leftColors.Trail()))
            KeepPass(reference);
        // Drawn before the markers, so that the present dots lie on top of their trails.
        DrawKeptTrails(dc, eye, table);
    }
    DrawMarkers(table, reference, eye, [&dc](CKMarker& marker, const CKVector2& p, COLORREF background) {
        marker.Plot(dc, p, background);
    });
}

void CKSimulation::DrawFrame(CWnd* left, CWnd* right) {
    const auto reference = ReferencePoint();
    const struct {
        CWnd* view;
        Eye eye;
        CKColorTable& table;
    } passes[] = {{left, Eye::Left, leftColors}, {right, Eye::Right, rightColors}};
    for (const auto& pass : passes) {
        // A view that is skipped keeps its gone dots for a later pass.
        if (pass.view == nullptr || !pass.view->IsWindow())
            continue;
        CDC* dc = pass.view->GetDC();
        if (dc == nullptr)
            continue;
        // Painted over before the markers move, so that a body drawn on the same spot is not
        // erased with the dot.
        for (const POINT dot : goneDots[int(pass.eye)])
            PaintBlock(*dc, dot, pass.table.background);
        goneDots[int(pass.eye)].clear();
        DrawMarkers(pass.table, reference, pass.eye,
                    [dc](CKMarker& marker, const CKVector2& p, COLORREF background) {
                        marker.MoveTo(*dc, p, background);
                    });
        pass.view->ReleaseDC(dc);
    }
    // Outside the loop, because one kept pass carries the colours of both views.
    if (keepTrails) {
        if (leftColors.Trail() || rightColors.Trail())
            KeepPass(reference);
        else
            trailHistory.Clear();
    }
}

void CKSimulation::Tick(CWnd* left, CWnd* right) {
    if (ticking)
        return;
    // Cleared however the tick ends: an integrator that throws (no memory) must not block later ticks.
    struct TickScope {
        bool& flag;
        explicit TickScope(bool& f) : flag(f) { flag = true; }
        ~TickScope() { flag = false; }
    } scope(ticking);
    current.Tick();
    // Merging follows the integration, so it works on the new positions, and the tables are
    // shortened before anything is drawn.
    if (current.mergeOnContact)
        ApplyMerges(MergeTouchingBodies(current));
    ++messages;
    CountAndDraw(left, right);
}

void CKSimulation::ApplyMerges(const std::vector<CKMerge>& merges) {
    if (merges.empty())
        return;
    // Saved before the first removal and left alone by later merges, so it keeps the full
    // installed set. The left table is enough, as both hold the same colours.
    if (installedColors.empty())
        for (std::uint32_t k = 0; k < leftColors.count; ++k)
            installedColors.push_back(leftColors.markers[k].color);
    // Each index applies to tables already shortened by the merges before it, so the order must be
    // kept.
    for (const CKMerge& merge : merges) {
        for (CKColorTable* table : {&leftColors, &rightColors}) {
            const CKMarker gone = table->RemoveMarker(merge.removed);
            if (!gone.trail && gone.lastPoint.x != kNoPoint)
                goneDots[table == &leftColors ? int(Eye::Left) : int(Eye::Right)].push_back(gone.lastPoint);
        }
        // With body 3 fixed, removing body 1 moves the index to 2, while merging body 3 into body
        // 0 moves it to 0.
        if (fixedIndex >= 0 && std::uint32_t(fixedIndex) == merge.removed)
            fixedIndex = std::int32_t(merge.into);
        else if (fixedIndex >= 0 && std::uint32_t(fixedIndex) > merge.removed)
            --fixedIndex;
    }
}

void CKSimulation::CountAndDraw(CWnd* left, CWnd* right) {
    if (runTimer.CountTick(timer))
        DrawFrame(left, right);
}

// The job carries the generation of its copy, which TakeJob compares when the job returns.
std::shared_ptr<CKTickJob> CKSimulation::BeginTick() const {
    return std::make_shared<CKTickJob>(current, bodiesGeneration);
}

bool CKSimulation::TakeJob(CKTickJob& job) {
    // Checked before the failure, so a job of another generation is dropped quietly even if it
    // failed.
    if (job.generation != bodiesGeneration)
        return false;
    if (job.failure)
        std::rethrow_exception(job.failure);
    // The physics dialog may have changed the physics while the job was out: the next tick has it.
    const double softening = current.softening;
    const bool merge = current.mergeOnContact;
    // The job is left with the former bodies, so it can be taken only once.
    current.Swap(job.bodies);
    current.softening = softening;
    current.mergeOnContact = merge;
    ApplyMerges(job.merges);
    ++messages;
    return true;
}

bool CKSimulation::FinishTick(CKTickJob& job, CWnd* left, CWnd* right) {
    if (!TakeJob(job))
        return false;
    CountAndDraw(left, right);
    return true;
}

// Messages() still rises by one through TakeJob; only the run timer's counter is left out.
bool CKSimulation::FinishStep(CKTickJob& job, CWnd* left, CWnd* right) {
    if (!TakeJob(job))
        return false;
    DrawFrame(left, right);
    return true;
}
