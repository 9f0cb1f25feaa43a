-- Korvane main database: 24 tables.
-- Loaded into the current, empty database (no CREATE DATABASE / USE here).
-- Conventions:
--   * every key is the table prefix + id, set by the server
--   * references are RESTRICT: a row still named elsewhere cannot be deleted
--   * "none" is NULL, never 0 (company, place, level, trainers, responsible)
--   * dates are DATE columns, NULL when unknown, never a zero date
--   * passwords use a binary no-pad collation: exact, case and trailing blanks count
--   * text columns may be NULL, which reads back as an empty text
--   * no semicolon inside texts or comments, so the file splits on statement ends

SET NAMES utf8mb4;

-- ---------------------------------------------------------------------------
-- Client companies and their contact account.
-- Column order is read by position (edit form, company sheet).
CREATE TABLE entreprise (
    ent_id              INT          NOT NULL AUTO_INCREMENT,
    ent_nom             VARCHAR(80)  DEFAULT NULL,
    ent_contact         VARCHAR(85)  DEFAULT NULL,   -- civility, blank, surname
    ent_contact_prenom  VARCHAR(80)  DEFAULT NULL,
    ent_poste           VARCHAR(80)  DEFAULT NULL,
    ent_rue             VARCHAR(255) DEFAULT NULL,
    ent_cp              VARCHAR(20)  DEFAULT NULL,
    ent_ville           VARCHAR(80)  DEFAULT NULL,
    ent_pays            VARCHAR(80)  DEFAULT NULL,
    ent_tel             VARCHAR(80)  DEFAULT NULL,
    ent_site            VARCHAR(80)  DEFAULT NULL,
    ent_activite        TEXT         DEFAULT NULL,
    ent_contact_mail    VARCHAR(80)  DEFAULT NULL,
    ent_standard        VARCHAR(80)  DEFAULT NULL,
    ent_login           VARCHAR(80)  DEFAULT NULL,
    ent_mdp             VARCHAR(20)  CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin DEFAULT NULL,
    ent_acces           TINYINT(1)   NOT NULL DEFAULT 0,
    ent_bloque          TINYINT(1)   NOT NULL DEFAULT 0,
    PRIMARY KEY (ent_id),
    KEY idx_ent_nom (ent_nom),
    KEY idx_ent_login (ent_login)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Trainees. stg_ent NULL: no company.
CREATE TABLE stagiaire (
    stg_id              INT          NOT NULL AUTO_INCREMENT,
    stg_date_creation   DATE         DEFAULT NULL,
    stg_denom           VARCHAR(20)  DEFAULT NULL,
    stg_nom             VARCHAR(80)  DEFAULT NULL,
    stg_prenom          VARCHAR(80)  DEFAULT NULL,
    stg_ent             INT          DEFAULT NULL,
    stg_tel_direct      VARCHAR(80)  DEFAULT NULL,
    stg_tel_mobile      VARCHAR(80)  DEFAULT NULL,
    stg_mail            VARCHAR(80)  DEFAULT NULL,
    stg_service         VARCHAR(80)  DEFAULT NULL,
    stg_poste           VARCHAR(80)  DEFAULT NULL,
    stg_poste_descr     TEXT         DEFAULT NULL,
    stg_parcours_ling   TEXT         DEFAULT NULL,
    stg_infos_diverses  TEXT         DEFAULT NULL,
    stg_login           VARCHAR(20)  DEFAULT NULL,
    stg_mdp             VARCHAR(20)  CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin DEFAULT NULL,
    stg_acces           TINYINT(1)   NOT NULL DEFAULT 0,
    stg_bloque          TINYINT(1)   NOT NULL DEFAULT 0,
    stg_acces_form      TINYINT(1)   NOT NULL DEFAULT 0,
    PRIMARY KEY (stg_id),
    KEY idx_stg_nom_prenom (stg_nom, stg_prenom),
    KEY idx_stg_login (stg_login),
    KEY idx_stg_ent (stg_ent),
    CONSTRAINT fk_stg_ent FOREIGN KEY (stg_ent) REFERENCES entreprise (ent_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Trainers and staff users.
-- Column order is read by position (session creation reads 0, 1, 2, 9, 10).
CREATE TABLE formateur (
    formateur_id        INT          NOT NULL AUTO_INCREMENT,
    formateur_nom       VARCHAR(80)  DEFAULT NULL,
    formateur_prenom    VARCHAR(80)  DEFAULT NULL,
    formateur_langue    VARCHAR(80)  DEFAULT NULL,
    formateur_poste     VARCHAR(80)  DEFAULT NULL,
    formateur_login     VARCHAR(80)  DEFAULT NULL,
    formateur_mdp       VARCHAR(80)  CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin DEFAULT NULL,
    formateur_admin     TINYINT(1)   NOT NULL DEFAULT 0,
    formateur_mail      VARCHAR(80)  DEFAULT NULL,
    formateur_resp_ped  TINYINT(1)   NOT NULL DEFAULT 0,   -- at most one row holds 1
    formateur_defaut    TINYINT(1)   NOT NULL DEFAULT 0,   -- at most one row holds 1
    formateur_bloque    TINYINT(1)   NOT NULL DEFAULT 0,
    PRIMARY KEY (formateur_id),
    KEY idx_formateur_login (formateur_login),
    KEY idx_formateur_nom_prenom (formateur_nom, formateur_prenom)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------
-- Reference lists offered by the session forms.
-- langue: the list page shows every column by position.
CREATE TABLE langue (
    lg_id               INT          NOT NULL AUTO_INCREMENT,
    lg_designation      VARCHAR(80)  DEFAULT NULL,
    PRIMARY KEY (lg_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE lieu (
    lieu_id             INT          NOT NULL AUTO_INCREMENT,
    lieu_designation    VARCHAR(80)  DEFAULT NULL,
    lieu_defaut         TINYINT(1)   NOT NULL DEFAULT 0,
    PRIMARY KEY (lieu_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- A format whose lower-cased designation contains "inter" is inter-company.
CREATE TABLE format_form (
    format_id           INT          NOT NULL AUTO_INCREMENT,
    format_designation  VARCHAR(80)  DEFAULT NULL,
    format_defaut       TINYINT(1)   NOT NULL DEFAULT 0,
    PRIMARY KEY (format_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE type_form (
    type_id             INT          NOT NULL AUTO_INCREMENT,
    type_designation    VARCHAR(80)  DEFAULT NULL,
    type_defaut         TINYINT(1)   NOT NULL DEFAULT 0,
    PRIMARY KEY (type_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Categorised items of the session information lists.
-- No index on div_cat: the distinct categories come back in row order,
-- and that order numbers the lists (category n fills sess_info n).
CREATE TABLE divers (
    div_id              INT          NOT NULL AUTO_INCREMENT,
    div_cat             VARCHAR(255) DEFAULT NULL,
    div_elem            VARCHAR(255) DEFAULT NULL,
    PRIMARY KEY (div_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Teaching tools. Lessons store their designations as text.
CREATE TABLE outils (
    outils_id           INT          NOT NULL AUTO_INCREMENT,
    outils_designation  VARCHAR(255) DEFAULT NULL,
    PRIMARY KEY (outils_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Canned comments of the evaluation sheet. The category may be empty.
CREATE TABLE commentaire_form (
    comm_id             INT          NOT NULL AUTO_INCREMENT,
    comm_categorie      VARCHAR(255) DEFAULT NULL,
    comm_designation    TEXT         DEFAULT NULL,
    PRIMARY KEY (comm_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Modules and their competences, positions contiguous from 1.
CREATE TABLE module (
    module_id           INT          NOT NULL AUTO_INCREMENT,
    module_descr        VARCHAR(100) DEFAULT NULL,
    module_ordre        INT          NOT NULL DEFAULT 0,
    PRIMARY KEY (module_id),
    KEY idx_module_ordre (module_ordre)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE competence (
    comp_id             INT          NOT NULL AUTO_INCREMENT,
    comp_module         INT          NOT NULL,
    comp_descr          VARCHAR(100) DEFAULT NULL,
    comp_ordre          INT          NOT NULL DEFAULT 0,   -- position within the module
    PRIMARY KEY (comp_id),
    KEY idx_comp_module_ordre (comp_module, comp_ordre),
    CONSTRAINT fk_comp_module FOREIGN KEY (comp_module) REFERENCES module (module_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- CEFR levels. Column order is read by position (edit form, level sheet).
-- An ALTE mean maps to the first level, by grade, whose range holds it.
CREATE TABLE cecr (
    cecr_id             INT          NOT NULL AUTO_INCREMENT,
    cecr_grade          VARCHAR(80)  DEFAULT NULL,
    cecr_descriptif     TEXT         DEFAULT NULL,  -- the editor takes any length
    cecr_compr_orale    TEXT         DEFAULT NULL,
    cecr_expr_orale     TEXT         DEFAULT NULL,
    cecr_compr_ecrite   TEXT         DEFAULT NULL,
    cecr_expr_ecrite    TEXT         DEFAULT NULL,
    cecr_alte_min       DOUBLE       NOT NULL DEFAULT 0,
    cecr_alte_max       DOUBLE       NOT NULL DEFAULT 0,
    PRIMARY KEY (cecr_id),
    KEY idx_cecr_grade (cecr_grade)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Mail templates. Row 0: signature. Rows 1, 2, 3: login mails to a trainer,
-- a trainee, a company contact. Other rows: user templates.
-- mail_destinataire: 1 trainee, 2 company contact, 3 trainer.
CREATE TABLE mail (
    mail_id             INT          NOT NULL AUTO_INCREMENT,
    mail_nom            VARCHAR(255) DEFAULT NULL,
    mail_destinataire   INT          NOT NULL DEFAULT 0,
    mail_sujet          VARCHAR(255) DEFAULT NULL,
    mail_corps          TEXT         DEFAULT NULL,
    PRIMARY KEY (mail_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------
-- Training sessions: one trainee, one language, up to five trainers.
-- sess_tabrin: group identifier, empty or NULL when alone.
-- sess_prg_temp: 1 while a programme saved by the trainee awaits validation.
CREATE TABLE sess (
    sess_id                     INT          NOT NULL AUTO_INCREMENT,
    sess_stg                    INT          NOT NULL,
    sess_langue                 INT          NOT NULL,
    sess_auto_eval              TEXT         DEFAULT NULL,
    sess_utilisation_langue     TEXT         DEFAULT NULL,
    sess_objectif               TEXT         DEFAULT NULL,
    sess_dispo                  TEXT         DEFAULT NULL,
    sess_lieu                   INT          DEFAULT NULL,
    sess_date_demarrage_prevue  VARCHAR(80)  DEFAULT NULL,   -- free text
    sess_formateur              INT          DEFAULT NULL,
    sess_formateur2             INT          DEFAULT NULL,
    sess_formateur3             INT          DEFAULT NULL,
    sess_formateur4             INT          DEFAULT NULL,
    sess_formateur5             INT          DEFAULT NULL,
    sess_resp                   INT          DEFAULT NULL,
    sess_autre_formateur        TEXT         DEFAULT NULL,
    sess_media                  TEXT         DEFAULT NULL,
    sess_tabrin                 VARCHAR(80)  DEFAULT NULL,
    sess_duree_formation        DECIMAL(5,2) NOT NULL DEFAULT 0.00,   -- hours planned
    sess_frequence              DECIMAL(4,2) NOT NULL DEFAULT 0.00,   -- hours per week
    sess_duree_sceance          VARCHAR(80)  DEFAULT NULL,   -- free text, 1.5 or 1h30
    sess_type                   INT          DEFAULT NULL,
    sess_format                 INT          DEFAULT NULL,
    sess_date_demarrage         DATE         DEFAULT NULL,
    sess_date_fin               DATE         DEFAULT NULL,
    sess_acces_long             DATE         DEFAULT NULL,
    sess_info1                  TEXT         DEFAULT NULL,
    sess_info2                  TEXT         DEFAULT NULL,
    sess_info3                  TEXT         DEFAULT NULL,
    sess_info4                  TEXT         DEFAULT NULL,
    sess_info5                  TEXT         DEFAULT NULL,
    sess_info6                  TEXT         DEFAULT NULL,
    sess_info7                  TEXT         DEFAULT NULL,
    sess_info8                  TEXT         DEFAULT NULL,
    sess_info9                  TEXT         DEFAULT NULL,
    sess_info10                 TEXT         DEFAULT NULL,
    sess_infos_compl            TEXT         DEFAULT NULL,
    sess_notes                  TEXT         DEFAULT NULL,
    sess_prg_temp               TINYINT(1)   NOT NULL DEFAULT 0,
    PRIMARY KEY (sess_id),
    KEY idx_sess_stg (sess_stg),
    KEY idx_sess_tabrin (sess_tabrin),
    KEY idx_sess_langue (sess_langue),
    KEY idx_sess_lieu (sess_lieu),
    KEY idx_sess_formateur (sess_formateur),
    KEY idx_sess_formateur2 (sess_formateur2),
    KEY idx_sess_formateur3 (sess_formateur3),
    KEY idx_sess_formateur4 (sess_formateur4),
    KEY idx_sess_formateur5 (sess_formateur5),
    KEY idx_sess_resp (sess_resp),
    KEY idx_sess_type (sess_type),
    KEY idx_sess_format (sess_format),
    KEY idx_sess_dates (sess_date_demarrage, sess_date_fin),
    CONSTRAINT fk_sess_stg FOREIGN KEY (sess_stg) REFERENCES stagiaire (stg_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_sess_langue FOREIGN KEY (sess_langue) REFERENCES langue (lg_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_sess_lieu FOREIGN KEY (sess_lieu) REFERENCES lieu (lieu_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_sess_formateur FOREIGN KEY (sess_formateur) REFERENCES formateur (formateur_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_sess_formateur2 FOREIGN KEY (sess_formateur2) REFERENCES formateur (formateur_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_sess_formateur3 FOREIGN KEY (sess_formateur3) REFERENCES formateur (formateur_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_sess_formateur4 FOREIGN KEY (sess_formateur4) REFERENCES formateur (formateur_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_sess_formateur5 FOREIGN KEY (sess_formateur5) REFERENCES formateur (formateur_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_sess_resp FOREIGN KEY (sess_resp) REFERENCES formateur (formateur_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_sess_type FOREIGN KEY (sess_type) REFERENCES type_form (type_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_sess_format FOREIGN KEY (sess_format) REFERENCES format_form (format_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Follow-up notes of a session. Column order is read by position.
CREATE TABLE suivi (
    suivi_id            INT          NOT NULL AUTO_INCREMENT,
    suivi_sess          INT          NOT NULL,
    suivi_titre         VARCHAR(80)  DEFAULT NULL,
    suivi_date          DATE         DEFAULT NULL,
    suivi_comm          TEXT         DEFAULT NULL,
    PRIMARY KEY (suivi_id),
    KEY idx_suivi_sess_date (suivi_sess, suivi_date),
    CONSTRAINT fk_suivi_sess FOREIGN KEY (suivi_sess) REFERENCES sess (sess_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Documents attached to a session: only the path is kept.
CREATE TABLE fichier (
    fichier_id          INT           NOT NULL AUTO_INCREMENT,
    fichier_sess        INT           NOT NULL,
    fichier_descr       VARCHAR(80)   DEFAULT NULL,
    fichier_chemin      VARCHAR(1024) DEFAULT NULL,
    PRIMARY KEY (fichier_id),
    KEY idx_fichier_sess (fichier_sess),
    CONSTRAINT fk_fichier_sess FOREIGN KEY (fichier_sess) REFERENCES sess (sess_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Activities and tasks questionnaire, one row per session, read by position.
-- Ratings 1 to 3 are NOT NULL without default: a row with an unanswered
-- item is refused by the server.
CREATE TABLE taches (
    taches_id           INT          NOT NULL AUTO_INCREMENT,
    taches_sess         INT          NOT NULL,
    taches_1  TINYINT NOT NULL, taches_2  TINYINT NOT NULL, taches_3  TINYINT NOT NULL,
    taches_4  TINYINT NOT NULL, taches_5  TINYINT NOT NULL, taches_6  TINYINT NOT NULL,
    taches_7  TINYINT NOT NULL, taches_8  TINYINT NOT NULL, taches_9  TINYINT NOT NULL,
    taches_10 TINYINT NOT NULL, taches_11 TINYINT NOT NULL, taches_12 TINYINT NOT NULL,
    taches_13 TINYINT NOT NULL, taches_14 TINYINT NOT NULL, taches_15 TINYINT NOT NULL,
    taches_16 TINYINT NOT NULL, taches_17 TINYINT NOT NULL, taches_18 TINYINT NOT NULL,
    taches_19 TINYINT NOT NULL, taches_20 TINYINT NOT NULL, taches_21 TINYINT NOT NULL,
    taches_22 TINYINT NOT NULL, taches_23 TINYINT NOT NULL, taches_24 TINYINT NOT NULL,
    taches_25 TINYINT NOT NULL, taches_26 TINYINT NOT NULL, taches_27 TINYINT NOT NULL,
    taches_28 TINYINT NOT NULL, taches_29 TINYINT NOT NULL, taches_30 TINYINT NOT NULL,
    taches_31 TINYINT NOT NULL, taches_32 TINYINT NOT NULL, taches_33 TINYINT NOT NULL,
    taches_34 TINYINT NOT NULL, taches_35 TINYINT NOT NULL,
    taches_comm_tel     VARCHAR(255) DEFAULT NULL,
    taches_comm_ecr     VARCHAR(255) DEFAULT NULL,
    taches_accueil      VARCHAR(255) DEFAULT NULL,
    taches_reunion      VARCHAR(255) DEFAULT NULL,
    taches_conver       VARCHAR(255) DEFAULT NULL,
    taches_autre1       VARCHAR(255) DEFAULT NULL,
    taches_autre2       VARCHAR(255) DEFAULT NULL,
    taches_autre3       VARCHAR(255) DEFAULT NULL,
    taches_voc          VARCHAR(255) DEFAULT NULL,
    PRIMARY KEY (taches_id),
    KEY idx_taches_sess (taches_sess),
    CONSTRAINT fk_taches_sess FOREIGN KEY (taches_sess) REFERENCES sess (sess_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------
-- Programme lines: one competence planned for a session.
-- Key: the pair (prg_sess, prg_comp) that addresses a line, no surrogate id.
-- Statuses are exclusive. A new line carries no mark: marks 0, dates NULL.
CREATE TABLE programme (
    prg_sess            INT          NOT NULL,
    prg_comp            INT          NOT NULL,
    prg_a_aborder       TINYINT(1)   NOT NULL DEFAULT 1,
    prg_a_consolider    TINYINT(1)   NOT NULL DEFAULT 0,
    prg_maitrise        TINYINT(1)   NOT NULL DEFAULT 0,
    prg_ordre           INT          DEFAULT NULL,
    prg_aborde          TINYINT(1)   NOT NULL DEFAULT 0,
    prg_aborde_date     DATE         DEFAULT NULL,
    prg_verifie         TINYINT(1)   NOT NULL DEFAULT 0,
    prg_verifie2        TINYINT(1)   NOT NULL DEFAULT 0,
    prg_verifie3        TINYINT(1)   NOT NULL DEFAULT 0,
    prg_verifie4        TINYINT(1)   NOT NULL DEFAULT 0,
    prg_verifie_date    DATE         DEFAULT NULL,
    prg_verifie2_date   DATE         DEFAULT NULL,
    prg_verifie3_date   DATE         DEFAULT NULL,
    prg_verifie4_date   DATE         DEFAULT NULL,
    PRIMARY KEY (prg_sess, prg_comp),
    KEY idx_prg_comp (prg_comp),
    CONSTRAINT fk_prg_sess FOREIGN KEY (prg_sess) REFERENCES sess (sess_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_prg_comp FOREIGN KEY (prg_comp) REFERENCES competence (comp_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Lessons. Hours as decimals, the balance after the lesson may go negative.
-- Copies made for the other sessions of a group leave lateness, early
-- departure, absence and reactions unset (NULL).
CREATE TABLE cours (
    cours_id                INT          NOT NULL AUTO_INCREMENT,
    cours_sess              INT          NOT NULL,
    cours_form              INT          DEFAULT NULL,
    cours_date              DATE         NOT NULL,
    cours_retard            INT          DEFAULT NULL,   -- minutes
    cours_depart_anticipe   INT          DEFAULT NULL,   -- minutes
    cours_absence           TINYINT(1)   DEFAULT NULL,
    cours_objectifs         TEXT         DEFAULT NULL,
    cours_contenu           TEXT         DEFAULT NULL,
    cours_reactions         TEXT         DEFAULT NULL,
    cours_outils            TEXT         DEFAULT NULL,   -- tool designations, one per line
    cours_prochaine_fois    TEXT         DEFAULT NULL,
    cours_travail_perso     TEXT         DEFAULT NULL,
    cours_duree             DECIMAL(4,2) NOT NULL DEFAULT 0.00,
    cours_solde_fin         DECIMAL(7,2) NOT NULL DEFAULT 0.00,
    PRIMARY KEY (cours_id),
    KEY idx_cours_sess_date (cours_sess, cours_date),
    KEY idx_cours_form (cours_form),
    KEY idx_cours_date (cours_date),
    CONSTRAINT fk_cours_sess FOREIGN KEY (cours_sess) REFERENCES sess (sess_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_cours_form FOREIGN KEY (cours_form) REFERENCES formateur (formateur_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------
-- Start (eval_debut 1) and end (eval_debut 0) evaluation of a session.
-- Inserted by position: column order binds. One row per session and half.
-- eval_date NULL: no date set yet. eval_cecr NULL: no level given yet.
CREATE TABLE evaluation (
    eval_id                 INT          NOT NULL AUTO_INCREMENT,
    eval_sess               INT          NOT NULL,
    eval_debut              TINYINT(1)   NOT NULL,
    eval_date               DATE         DEFAULT NULL,
    eval_compr_orale        DOUBLE       NOT NULL DEFAULT 0,
    eval_expr_orale         DOUBLE       NOT NULL DEFAULT 0,
    eval_prononciation      DOUBLE       NOT NULL DEFAULT 0,
    eval_aisance            DOUBLE       NOT NULL DEFAULT 0,
    eval_grammaire          DOUBLE       NOT NULL DEFAULT 0,
    eval_compr_ecrite       DOUBLE       NOT NULL DEFAULT 0,
    eval_expr_ecrite        DOUBLE       NOT NULL DEFAULT 0,
    eval_qcm_maitrise       DOUBLE       NOT NULL DEFAULT 0,
    eval_qcm_a_consolider   DOUBLE       NOT NULL DEFAULT 0,
    eval_qcm_pas_acquis     DOUBLE       NOT NULL DEFAULT 0,
    eval_cecr               INT          DEFAULT NULL,
    eval_alte               DOUBLE       NOT NULL DEFAULT 0,
    eval_commentaire        TEXT         DEFAULT NULL,
    eval_commentaire2       TEXT         DEFAULT NULL,
    eval_struct_nacq        TEXT         DEFAULT NULL,
    eval_struct_ecacq       TEXT         DEFAULT NULL,
    eval_struct_acq         TEXT         DEFAULT NULL,
    PRIMARY KEY (eval_id),
    UNIQUE KEY uq_eval_sess_debut (eval_sess, eval_debut),
    KEY idx_eval_cecr (eval_cecr),
    CONSTRAINT fk_eval_sess FOREIGN KEY (eval_sess) REFERENCES sess (sess_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_eval_cecr FOREIGN KEY (eval_cecr) REFERENCES cecr (cecr_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Draft typed by a trainer without administrator rights, awaiting validation.
-- Columns 1 to 18 of evaluation, same order (inserted by position).
CREATE TABLE evaluation_temp (
    eval_id                 INT          NOT NULL AUTO_INCREMENT,
    eval_sess               INT          NOT NULL,
    eval_debut              TINYINT(1)   NOT NULL,
    eval_date               DATE         DEFAULT NULL,
    eval_compr_orale        DOUBLE       NOT NULL DEFAULT 0,
    eval_expr_orale         DOUBLE       NOT NULL DEFAULT 0,
    eval_prononciation      DOUBLE       NOT NULL DEFAULT 0,
    eval_aisance            DOUBLE       NOT NULL DEFAULT 0,
    eval_grammaire          DOUBLE       NOT NULL DEFAULT 0,
    eval_compr_ecrite       DOUBLE       NOT NULL DEFAULT 0,
    eval_expr_ecrite        DOUBLE       NOT NULL DEFAULT 0,
    eval_qcm_maitrise       DOUBLE       NOT NULL DEFAULT 0,
    eval_qcm_a_consolider   DOUBLE       NOT NULL DEFAULT 0,
    eval_qcm_pas_acquis     DOUBLE       NOT NULL DEFAULT 0,
    eval_cecr               INT          DEFAULT NULL,
    eval_alte               DOUBLE       NOT NULL DEFAULT 0,
    eval_commentaire        TEXT         DEFAULT NULL,
    eval_commentaire2       TEXT         DEFAULT NULL,
    PRIMARY KEY (eval_id),
    UNIQUE KEY uq_evaltmp_sess_debut (eval_sess, eval_debut),
    KEY idx_evaltmp_cecr (eval_cecr),
    CONSTRAINT fk_evaltmp_sess FOREIGN KEY (eval_sess) REFERENCES sess (sess_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT,
    CONSTRAINT fk_evaltmp_cecr FOREIGN KEY (eval_cecr) REFERENCES cecr (cecr_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Satisfaction questionnaire, one row per session, read by position.
-- Ratings 1 (très satisfait) to 4 and the three extra answers are NOT NULL
-- without default: the server refuses a row with an unanswered question.
CREATE TABLE quest_satisfaction (
    quest_satis_id      INT          NOT NULL AUTO_INCREMENT,
    quest_sess_id       INT          NOT NULL,
    orga_1              INT          NOT NULL,
    orga_2              INT          NOT NULL,
    orga_3              INT          NOT NULL,
    orga_4              INT          NOT NULL,
    orga_5              INT          NOT NULL,
    orga_6              INT          NOT NULL,
    formation_1         INT          NOT NULL,
    formation_2         INT          NOT NULL,
    formation_3         INT          NOT NULL,
    formation_4         INT          NOT NULL,
    formation_5         INT          NOT NULL,
    formation_6         INT          NOT NULL,
    formateur_1         INT          NOT NULL,
    formateur_2         INT          NOT NULL,
    formateur_3         INT          NOT NULL,
    formateur_4         INT          NOT NULL,
    formateur_5         INT          NOT NULL,
    formateur_6         INT          NOT NULL,
    formateur_7         INT          NOT NULL,
    formateur_8         INT          NOT NULL,
    formateur_9         INT          NOT NULL,
    formateur_10        INT          NOT NULL,
    formateur_11        INT          NOT NULL,
    formateur_12        INT          NOT NULL,
    formateur_13        INT          NOT NULL,
    formateur_14        INT          NOT NULL,
    formateur_15        INT          NOT NULL,
    formateur_16        INT          NOT NULL,
    formateur_17        INT          NOT NULL,
    autres_1            INT          NOT NULL,   -- 1 oui, 2 non
    autres_2            INT          NOT NULL,   -- 1 immédiatement, 2 six mois, 3 un an
    autres_3            INT          NOT NULL,   -- 1 entreprise, 2 connaissance, 3 publicité
    orga_comm           TEXT         DEFAULT NULL,
    formation_comm      TEXT         DEFAULT NULL,
    formateur_comm      TEXT         DEFAULT NULL,
    PRIMARY KEY (quest_satis_id),
    KEY idx_quest_sess (quest_sess_id),
    CONSTRAINT fk_quest_sess FOREIGN KEY (quest_sess_id) REFERENCES sess (sess_id)
        ON DELETE RESTRICT ON UPDATE RESTRICT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Self-evaluation grid, read by position: box n in auto_eval_n (0 or 1).
-- No reference to sess: the grid outlives the deletion of its session.
CREATE TABLE auto_evaluation (
    auto_eval_id        INT          NOT NULL AUTO_INCREMENT,
    auto_eval_sess      INT          NOT NULL,
    auto_eval_1  TINYINT(1) NOT NULL DEFAULT 0, auto_eval_2  TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_3  TINYINT(1) NOT NULL DEFAULT 0, auto_eval_4  TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_5  TINYINT(1) NOT NULL DEFAULT 0, auto_eval_6  TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_7  TINYINT(1) NOT NULL DEFAULT 0, auto_eval_8  TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_9  TINYINT(1) NOT NULL DEFAULT 0, auto_eval_10 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_11 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_12 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_13 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_14 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_15 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_16 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_17 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_18 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_19 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_20 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_21 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_22 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_23 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_24 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_25 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_26 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_27 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_28 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_29 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_30 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_31 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_32 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_33 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_34 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_35 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_36 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_37 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_38 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_39 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_40 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_41 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_42 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_43 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_44 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_45 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_46 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_47 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_48 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_49 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_50 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_51 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_52 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_53 TINYINT(1) NOT NULL DEFAULT 0, auto_eval_54 TINYINT(1) NOT NULL DEFAULT 0,
    auto_eval_55 TINYINT(1) NOT NULL DEFAULT 0,
    PRIMARY KEY (auto_eval_id),
    KEY idx_auto_eval_sess (auto_eval_sess)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- ---------------------------------------------------------------------------
-- Fixed mail rows 0 to 3. Row 0 needs NO_AUTO_VALUE_ON_ZERO to keep id 0.
-- User templates then start at id 4.
SET @kvn_sql_mode = @@SESSION.sql_mode;
SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'NO_AUTO_VALUE_ON_ZERO');

INSERT INTO mail (mail_id, mail_nom, mail_destinataire, mail_sujet, mail_corps) VALUES
(0, 'Signature', 0, '',
 'Cordialement,\n\nL''équipe pédagogique\nBrivelle Formation\nTél. : 04 72 00 00 00\nformation@brivelle.fr'),
(1, 'Login Formateur', 3, 'Vos identifiants de connexion à Korvane',
 'Bonjour *prenomFrm* *nomFrm*,\n\nVotre compte formateur a été créé dans Korvane.\n\nIdentifiant : *loginFrm*\nMot de passe : *mdpFrm*\n\nVous pouvez télécharger le logiciel à l''adresse suivante :\n*urlKVN*\n\nNous restons à votre disposition pour toute question.\n\nBonne journée,'),
(2, 'Login Stagiaire', 1, 'Vos identifiants de connexion à votre espace pédagogique',
 'Bonjour *prenomStg* *nomStg*,\n\nVotre espace pédagogique Korvane est prêt. Vous y retrouverez votre programme de formation, vos évaluations et le questionnaire de satisfaction.\n\nIdentifiant : *loginStg*\nMot de passe : *mdpStg*\n\nLe logiciel se télécharge à l''adresse suivante :\n*urlKVN*\n\nBonne formation,'),
(3, 'Login Contact Entreprise', 2, 'Accès au suivi des formations de vos collaborateurs',
 'Bonjour *prenomContactEnt* *nomContactEnt*,\n\nVous pouvez désormais suivre les formations linguistiques de vos collaborateurs dans Korvane.\n\nIdentifiant : *loginContactEnt*\nMot de passe : *mdpContactEnt*\n\nLe logiciel se télécharge à l''adresse suivante :\n*urlKVN*\n\nBien cordialement,');

SET SESSION sql_mode = @kvn_sql_mode;
ALTER TABLE mail AUTO_INCREMENT = 4;
