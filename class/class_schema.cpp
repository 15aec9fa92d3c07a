// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/class_schema.h"

namespace vroomtap {

// Every object lives in the schema vroomtap and belongs to the role that ran `init`. That
// role is the tables' owner, so it reads everything (row security is enabled, not
// forced); the ranking view and the helper functions run with its rights and decide
// themselves what each caller may see. Students and teachers are login roles in the
// groups vroomtap_students and vroomtap_teachers, and the policies below are all they get.
const char* ClassSchemaSql() {
  // Meant to run once per database, inside the caller's transaction: CREATE SCHEMA fails if the
  // schema is there. Only the two group roles are tested for, as roles belong to the cluster and
  // another database may have made them. Order matters: members precedes the functions that query
  // it, and those precede the runs default and the policies that call them. Students get INSERT on
  // listed columns of runs only, so class_id, student, kept_at and kept_in come from their
  // defaults. In the ranking, ties share a place: week bests of 200, 200 and 150 rank 1, 1 and 3.
  return R"sql(
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vroomtap_students') THEN
    CREATE ROLE vroomtap_students NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vroomtap_teachers') THEN
    CREATE ROLE vroomtap_teachers NOLOGIN;
  END IF;
END $$;

CREATE SCHEMA vroomtap;
REVOKE ALL ON SCHEMA vroomtap FROM PUBLIC;
GRANT USAGE ON SCHEMA vroomtap TO vroomtap_students, vroomtap_teachers;

CREATE TABLE vroomtap.classes (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  name text NOT NULL UNIQUE
);

-- role_name is the login role; display_name is what the teacher called the person.
CREATE TABLE vroomtap.members (
  role_name name PRIMARY KEY,
  class_id bigint NOT NULL REFERENCES vroomtap.classes (id),
  display_name text NOT NULL,
  is_teacher boolean NOT NULL,
  UNIQUE (class_id, is_teacher, display_name)
);
CREATE SEQUENCE vroomtap.member_numbers;

-- The class of a student, and the classes a teacher teaches. They read members with the
-- owner's rights, so that a policy can ask without the caller reading members itself.
CREATE FUNCTION vroomtap.class_of_student(who name) RETURNS bigint
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $f$ SELECT class_id FROM vroomtap.members WHERE role_name = who AND NOT is_teacher $f$;
CREATE FUNCTION vroomtap.classes_taught_by(who name) RETURNS bigint[]
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $f$ SELECT coalesce(array_agg(class_id), '{}') FROM vroomtap.members
         WHERE role_name = who AND is_teacher $f$;
CREATE FUNCTION vroomtap.classes_seen_by(who name) RETURNS bigint[]
  LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
  AS $f$ SELECT coalesce(array_agg(class_id), '{}') FROM vroomtap.members WHERE role_name = who $f$;
REVOKE ALL ON FUNCTION vroomtap.class_of_student(name), vroomtap.classes_taught_by(name),
  vroomtap.classes_seen_by(name) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION vroomtap.class_of_student(name), vroomtap.classes_taught_by(name),
  vroomtap.classes_seen_by(name) TO vroomtap_students, vroomtap_teachers;

-- kept_in is the transaction that kept the run: key figures may be added to a run only in
-- the transaction that kept it, so a kept run's figures cannot grow later.
CREATE TABLE vroomtap.runs (
  id uuid PRIMARY KEY,
  class_id bigint NOT NULL DEFAULT vroomtap.class_of_student(current_user)
    REFERENCES vroomtap.classes (id),
  student name NOT NULL DEFAULT current_user REFERENCES vroomtap.members (role_name),
  finished_at timestamptz NOT NULL,
  mode text NOT NULL CHECK (mode IN ('lesson', 'practice', 'game', 'weak-keys', 'own-text')),
  level integer NOT NULL,
  points double precision NOT NULL,
  speed double precision NOT NULL,
  accuracy double precision NOT NULL,
  hits integer NOT NULL,
  misses integer NOT NULL,
  duration_ms bigint NOT NULL CHECK (duration_ms >= 0),
  outcome text NOT NULL DEFAULT '',
  set_name text NOT NULL DEFAULT '',
  kept_at timestamptz NOT NULL DEFAULT now(),
  kept_in xid8 NOT NULL DEFAULT pg_current_xact_id()
);
CREATE INDEX runs_by_student ON vroomtap.runs (student, finished_at);
-- The week's figures of a class, and of a whole school, read from the index alone.
CREATE INDEX runs_by_class_and_time ON vroomtap.runs (class_id, finished_at) INCLUDE (student, speed, duration_ms);
CREATE INDEX runs_by_time ON vroomtap.runs (finished_at) INCLUDE (student, speed, duration_ms);

CREATE TABLE vroomtap.run_keys (
  run_id uuid NOT NULL REFERENCES vroomtap.runs (id) ON DELETE CASCADE,
  key text NOT NULL,
  hits integer NOT NULL,
  misses integer NOT NULL,
  mean_ms double precision,
  PRIMARY KEY (run_id, key)
);

-- Each student's best speed ever, kept up by triggers so that the ranking never reads a
-- student's whole history.
CREATE TABLE vroomtap.student_bests (
  student name PRIMARY KEY REFERENCES vroomtap.members (role_name),
  class_id bigint NOT NULL,
  best_speed double precision NOT NULL
);

CREATE TABLE vroomtap.assignments (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  class_id bigint NOT NULL REFERENCES vroomtap.classes (id),
  title text NOT NULL,
  body text NOT NULL,
  published_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX assignments_by_class ON vroomtap.assignments (class_id, published_at);

CREATE FUNCTION vroomtap.note_best() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
  INSERT INTO vroomtap.student_bests AS b (student, class_id, best_speed)
    VALUES (NEW.student, NEW.class_id, NEW.speed)
    ON CONFLICT (student) DO UPDATE SET best_speed = greatest(b.best_speed, EXCLUDED.best_speed);
  RETURN NULL;
END $f$;
CREATE TRIGGER runs_note_best AFTER INSERT ON vroomtap.runs
  FOR EACH ROW EXECUTE FUNCTION vroomtap.note_best();

CREATE FUNCTION vroomtap.recount_best() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
  UPDATE vroomtap.student_bests
    SET best_speed = coalesce((SELECT max(speed) FROM vroomtap.runs WHERE student = OLD.student), 0)
    WHERE student = OLD.student;
  RETURN NULL;
END $f$;
CREATE TRIGGER runs_recount_best AFTER DELETE ON vroomtap.runs
  FOR EACH ROW EXECUTE FUNCTION vroomtap.recount_best();
REVOKE ALL ON FUNCTION vroomtap.note_best(), vroomtap.recount_best() FROM PUBLIC;

ALTER TABLE vroomtap.classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE vroomtap.student_bests ENABLE ROW LEVEL SECURITY;

ALTER TABLE vroomtap.members ENABLE ROW LEVEL SECURITY;
CREATE POLICY teacher_reads_class ON vroomtap.members FOR SELECT TO vroomtap_teachers
  USING (class_id = ANY (vroomtap.classes_taught_by(current_user)));
GRANT SELECT ON vroomtap.members TO vroomtap_teachers;

ALTER TABLE vroomtap.runs ENABLE ROW LEVEL SECURITY;
CREATE POLICY student_keeps_own ON vroomtap.runs FOR INSERT TO vroomtap_students
  WITH CHECK (student = current_user AND class_id = vroomtap.class_of_student(current_user));
CREATE POLICY student_reads_own ON vroomtap.runs FOR SELECT TO vroomtap_students
  USING (student = current_user);
CREATE POLICY student_deletes_own ON vroomtap.runs FOR DELETE TO vroomtap_students
  USING (student = current_user);
CREATE POLICY teacher_reads_class ON vroomtap.runs FOR SELECT TO vroomtap_teachers
  USING (class_id = ANY (vroomtap.classes_taught_by(current_user)));
GRANT SELECT, DELETE ON vroomtap.runs TO vroomtap_students;
GRANT INSERT (id, finished_at, mode, level, points, speed, accuracy, hits, misses, duration_ms,
  outcome, set_name) ON vroomtap.runs TO vroomtap_students;
GRANT SELECT ON vroomtap.runs TO vroomtap_teachers;

ALTER TABLE vroomtap.run_keys ENABLE ROW LEVEL SECURITY;
CREATE POLICY keys_of_run_being_kept ON vroomtap.run_keys FOR INSERT TO vroomtap_students
  WITH CHECK (EXISTS (SELECT FROM vroomtap.runs r WHERE r.id = run_id
                      AND r.student = current_user AND r.kept_in = pg_current_xact_id()));
CREATE POLICY keys_of_visible_runs ON vroomtap.run_keys FOR SELECT
  USING (EXISTS (SELECT FROM vroomtap.runs r WHERE r.id = run_id));
GRANT SELECT, INSERT ON vroomtap.run_keys TO vroomtap_students;
GRANT SELECT ON vroomtap.run_keys TO vroomtap_teachers;

ALTER TABLE vroomtap.assignments ENABLE ROW LEVEL SECURITY;
CREATE POLICY class_reads_assignments ON vroomtap.assignments FOR SELECT
  USING (class_id = ANY (vroomtap.classes_seen_by(current_user)));
CREATE POLICY teacher_publishes ON vroomtap.assignments FOR INSERT TO vroomtap_teachers
  WITH CHECK (class_id = ANY (vroomtap.classes_taught_by(current_user)));
GRANT SELECT ON vroomtap.assignments TO vroomtap_students, vroomtap_teachers;
GRANT INSERT (class_id, title, body) ON vroomtap.assignments TO vroomtap_teachers;

-- One run kept, with its key figures, in one statement: true when it is new, false when a
-- run of that id was kept already (an upload repeated after a cut). It runs with the
-- caller's rights, so the policies above decide.
CREATE FUNCTION vroomtap.keep_run(p_id uuid, p_finished_at timestamptz, p_mode text,
    p_level integer, p_points double precision, p_speed double precision,
    p_accuracy double precision, p_hits integer, p_misses integer, p_duration_ms bigint,
    p_outcome text, p_set_name text, p_keys text[], p_key_hits integer[],
    p_key_misses integer[], p_key_mean_ms double precision[])
  RETURNS boolean LANGUAGE plpgsql SECURITY INVOKER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
  INSERT INTO vroomtap.runs (id, finished_at, mode, level, points, speed, accuracy, hits,
      misses, duration_ms, outcome, set_name)
    VALUES (p_id, p_finished_at, p_mode, p_level, p_points, p_speed, p_accuracy, p_hits,
      p_misses, p_duration_ms, p_outcome, p_set_name)
    ON CONFLICT (id) DO NOTHING;
  IF NOT FOUND THEN
    RETURN false;
  END IF;
  INSERT INTO vroomtap.run_keys (run_id, key, hits, misses, mean_ms)
    SELECT p_id, k.key, k.hits, k.misses, k.mean_ms
    FROM unnest(p_keys, p_key_hits, p_key_misses, p_key_mean_ms) AS k (key, hits, misses, mean_ms);
  RETURN true;
END $f$;
REVOKE ALL ON FUNCTION vroomtap.keep_run FROM PUBLIC;
GRANT EXECUTE ON FUNCTION vroomtap.keep_run TO vroomtap_students;

-- The ranking of the caller's class (a teacher's: of each class taught): every student's
-- best speed ever, this week's best speed, minutes and runs, and their place by this
-- week's best. It reads with the owner's rights and filters by the caller itself; the
-- security barrier keeps a caller's own conditions from seeing rows before that filter.
CREATE VIEW vroomtap.class_ranking WITH (security_barrier) AS
  WITH seen AS (SELECT vroomtap.classes_seen_by(current_user) AS classes),
  week AS (
    SELECT r.student, max(r.speed) AS best_speed, (sum(r.duration_ms) / 60000.0)::float8 AS minutes,
           count(*) AS runs
    FROM vroomtap.runs r, seen
    WHERE r.class_id = ANY (seen.classes) AND r.finished_at >= date_trunc('week', now())
    GROUP BY r.student)
  SELECT c.name AS class_name, m.display_name AS student,
         coalesce(b.best_speed, 0) AS best_speed,
         coalesce(w.best_speed, 0) AS week_best_speed,
         coalesce(w.minutes, 0) AS week_minutes,
         coalesce(w.runs, 0) AS week_runs,
         rank() OVER (PARTITION BY m.class_id ORDER BY coalesce(w.best_speed, 0) DESC) AS place,
         m.role_name = current_user AS is_me
  FROM vroomtap.members m
  JOIN seen ON m.class_id = ANY (seen.classes)
  JOIN vroomtap.classes c ON c.id = m.class_id
  LEFT JOIN week w ON w.student = m.role_name
  LEFT JOIN vroomtap.student_bests b ON b.student = m.role_name
  WHERE NOT m.is_teacher;
GRANT SELECT ON vroomtap.class_ranking TO vroomtap_students, vroomtap_teachers;
)sql";
}

// One query with the class name as $1. Its six columns match, in order, the CSV header that
// WriteClassReport prints, and that function reads them by position, so a column added, removed or
// moved here must be changed there too. role_name is the primary key of members and each run has
// one class, so the joins give one row per run and never repeat one. Members without runs do not
// appear. The class is the one stored with the run, not looked up through the member.
const char* ClassReportSql() {
  // AT TIME ZONE 'UTC' fixes the clock before formatting, so the text does not depend on the
  // session's time zone: a run finished at 09:30 at +09:00 ends in T00:30:00Z. The double-quoted T
  // and Z are copied literally by to_char, and fractions of a second are dropped. Sorting uses the
  // full stored time rather than this text, so runs within the same second keep their order. The
  // run's id comes last to settle equal times and names, which makes repeated reports list the
  // same runs in the same order.
  return R"sql(
SELECT m.display_name,
       to_char(r.finished_at AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS"Z"'),
       r.mode, r.points, r.speed, r.accuracy
FROM vroomtap.runs r
JOIN vroomtap.classes c ON c.id = r.class_id
JOIN vroomtap.members m ON m.role_name = r.student
WHERE c.name = $1
ORDER BY r.finished_at, m.display_name, r.id
)sql";
}

}  // namespace vroomtap
