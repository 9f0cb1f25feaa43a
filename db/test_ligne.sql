-- Online-test database (test_ligne), read only by Korvane.
-- Loaded into the current, empty database (no CREATE DATABASE / USE here).
-- Every column name carries its table prefix, so the joins of the importer
-- never meet an ambiguous name.
-- Demo rows: last section of this file.
-- No semicolon inside texts or comments, so the file splits on statement ends.

SET NAMES utf8mb4;

-- Users of the online test. uti_mail is the login, uti_mdp_visible its
-- password kept readable for the trainee's export file.
CREATE TABLE utilisateur (
    uti_id              INT          NOT NULL AUTO_INCREMENT,
    uti_nom             VARCHAR(80)  DEFAULT NULL,
    uti_prenom          VARCHAR(80)  DEFAULT NULL,
    uti_mail            VARCHAR(120) DEFAULT NULL,
    uti_mdp_visible     VARCHAR(80)  DEFAULT NULL,
    PRIMARY KEY (uti_id),
    KEY idx_uti_nom_prenom (uti_nom, uti_prenom)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE langue (
    lg_id               INT          NOT NULL AUTO_INCREMENT,
    lg_designation      VARCHAR(80)  DEFAULT NULL,
    PRIMARY KEY (lg_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- One attempt at a test. eval_date: milliseconds since 1970-01-01 UTC,
-- its first ten digits are the seconds. Finished when eval_q_actuelle
-- has reached eval_nb_q.
CREATE TABLE evaluation (
    eval_id             INT             NOT NULL AUTO_INCREMENT,
    eval_uti            INT             NOT NULL,
    eval_lg             INT             NOT NULL,
    eval_date           BIGINT UNSIGNED NOT NULL,
    eval_nb_q           INT             NOT NULL DEFAULT 0,
    eval_q_actuelle     INT             NOT NULL DEFAULT 0,
    PRIMARY KEY (eval_id),
    KEY idx_eval_uti (eval_uti),
    KEY idx_eval_lg (eval_lg),
    CONSTRAINT fk_tl_eval_uti FOREIGN KEY (eval_uti) REFERENCES utilisateur (uti_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_tl_eval_lg FOREIGN KEY (eval_lg) REFERENCES langue (lg_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Language structures that the questions test.
CREATE TABLE structure (
    struct_id           INT          NOT NULL AUTO_INCREMENT,
    struct_description  VARCHAR(255) DEFAULT NULL,
    PRIMARY KEY (struct_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE question (
    q_id                INT          NOT NULL AUTO_INCREMENT,
    q_struct            INT          NOT NULL,
    q_texte             VARCHAR(255) DEFAULT NULL,
    PRIMARY KEY (q_id),
    KEY idx_q_struct (q_struct),
    CONSTRAINT fk_tl_q_struct FOREIGN KEY (q_struct) REFERENCES structure (struct_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Proposed answers. choix_juste 1: the right one.
CREATE TABLE choix (
    choix_id            INT          NOT NULL AUTO_INCREMENT,
    choix_q             INT          NOT NULL,
    choix_texte         VARCHAR(255) DEFAULT NULL,
    choix_juste         TINYINT(1)   NOT NULL DEFAULT 0,
    PRIMARY KEY (choix_id),
    KEY idx_choix_q (choix_q),
    CONSTRAINT fk_tl_choix_q FOREIGN KEY (choix_q) REFERENCES question (q_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- One row per answered question of an attempt.
CREATE TABLE reponse (
    rep_id              INT          NOT NULL AUTO_INCREMENT,
    rep_eval            INT          NOT NULL,
    rep_choix           INT          NOT NULL,
    PRIMARY KEY (rep_id),
    KEY idx_rep_eval (rep_eval),
    KEY idx_rep_choix (rep_choix),
    CONSTRAINT fk_tl_rep_eval FOREIGN KEY (rep_eval) REFERENCES evaluation (eval_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_tl_rep_choix FOREIGN KEY (rep_choix) REFERENCES choix (choix_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ===========================================================================
-- DEMO DATA
-- Julien Martin (trainee of the main demo data) has two finished English
-- tests and one unfinished. Claire Petit has an account but no test.
-- Test 1: 20 answers, 12 right: mastered 2.10, not acquired 1.40.
--   Présent simple 4/4 acquired, Prétérit 0/4 not acquired,
--   Present perfect 3/4, Modaux 3/4, Comparatifs 2/4 being acquired.
-- Test 3: 20 answers, 16 right.
-- ===========================================================================

INSERT INTO langue (lg_id, lg_designation) VALUES
(1, 'Anglais'),
(2, 'Allemand'),
(3, 'Espagnol');

INSERT INTO utilisateur (uti_id, uti_nom, uti_prenom, uti_mail, uti_mdp_visible) VALUES
(1, 'Martin', 'Julien', 'j.martin@transports-duval.fr', 'tl-8841'),
(2, 'PETIT', 'Claire', 'c.petit@transports-duval.fr', 'tl-2093');

INSERT INTO structure (struct_id, struct_description) VALUES
(1, 'Présent simple'),
(2, 'Prétérit'),
(3, 'Present perfect'),
(4, 'Modaux'),
(5, 'Comparatifs et superlatifs');

INSERT INTO question (q_id, q_struct, q_texte) VALUES
(1, 1, 'She ___ to work by train every day.'),
(2, 1, 'Our trucks ___ to Spain twice a week.'),
(3, 1, '___ you usually check your e-mails in the morning?'),
(4, 1, 'The warehouse ___ at 6 a.m.'),
(5, 2, 'We ___ the contract last Monday.'),
(6, 2, 'The delivery ___ late yesterday.'),
(7, 2, 'I ___ the client two days ago.'),
(8, 2, 'When ___ you start this job?'),
(9, 3, 'I ___ in logistics since 2015.'),
(10, 3, '___ you ever been to London?'),
(11, 3, 'The parcel ___ not arrived yet.'),
(12, 3, 'We ___ three new drivers so far this year.'),
(13, 4, 'You ___ wear a helmet on the site, it is compulsory.'),
(14, 4, '___ I speak to Mr Smith, please?'),
(15, 4, 'You ___ not smoke in the warehouse.'),
(16, 4, 'It ___ rain tomorrow, take an umbrella.'),
(17, 5, 'This route is ___ than the motorway.'),
(18, 5, 'It is the ___ warehouse in the region.'),
(19, 5, 'Our prices are ___ than our competitors'' prices.'),
(20, 5, 'This is ___ offer we have received.');

-- Question q: choice 2q-1 is right, choice 2q is wrong.
INSERT INTO choix (choix_id, choix_q, choix_texte, choix_juste) VALUES
(1, 1, 'goes', 1),          (2, 1, 'is going', 0),
(3, 2, 'drive', 1),         (4, 2, 'drives', 0),
(5, 3, 'Do', 1),            (6, 3, 'Are', 0),
(7, 4, 'opens', 1),         (8, 4, 'open', 0),
(9, 5, 'signed', 1),        (10, 5, 'have signed', 0),
(11, 6, 'arrived', 1),      (12, 6, 'arrives', 0),
(13, 7, 'called', 1),       (14, 7, 'have called', 0),
(15, 8, 'did', 1),          (16, 8, 'have', 0),
(17, 9, 'have worked', 1),  (18, 9, 'work', 0),
(19, 10, 'Have', 1),        (20, 10, 'Did', 0),
(21, 11, 'has', 1),         (22, 11, 'did', 0),
(23, 12, 'have hired', 1),  (24, 12, 'hire', 0),
(25, 13, 'must', 1),        (26, 13, 'might', 0),
(27, 14, 'Could', 1),       (28, 14, 'Must', 0),
(29, 15, 'must', 1),        (30, 15, 'need', 0),
(31, 16, 'might', 1),       (32, 16, 'must', 0),
(33, 17, 'shorter', 1),     (34, 17, 'more short', 0),
(35, 18, 'biggest', 1),     (36, 18, 'most big', 0),
(37, 19, 'lower', 1),       (38, 19, 'more low', 0),
(39, 20, 'the best', 1),    (40, 20, 'the better', 0);

-- 1740651300123: 2025-02-27 10:15 UTC, 1740060000123: 2025-02-20 14:00 UTC,
-- 1750410000123: 2025-06-20 09:00 UTC
INSERT INTO evaluation (eval_id, eval_uti, eval_lg, eval_date, eval_nb_q, eval_q_actuelle) VALUES
(1, 1, 1, 1740651300123, 20, 20),
(2, 1, 1, 1740060000123, 20, 7),
(3, 1, 1, 1750410000123, 20, 20);

INSERT INTO reponse (rep_eval, rep_choix) VALUES
(1, 1), (1, 3), (1, 5), (1, 7),
(1, 10), (1, 12), (1, 14), (1, 16),
(1, 17), (1, 19), (1, 21), (1, 24),
(1, 25), (1, 27), (1, 29), (1, 32),
(1, 33), (1, 35), (1, 38), (1, 40),
(2, 1), (2, 4), (2, 5), (2, 7), (2, 10), (2, 11), (2, 14),
(3, 1), (3, 3), (3, 5), (3, 7),
(3, 9), (3, 11), (3, 14), (3, 16),
(3, 17), (3, 19), (3, 21), (3, 23),
(3, 25), (3, 27), (3, 29), (3, 32),
(3, 33), (3, 35), (3, 37), (3, 40);
